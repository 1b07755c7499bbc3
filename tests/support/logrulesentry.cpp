// Linked into every test program (kx_add_test). The tests read what the
// program sends from its frame log and set the logging rules they need
// themselves, but rules from the environment (QT_LOGGING_RULES, or the file
// QT_LOGGING_CONF names) outrank a program's own and would quiet the very
// lines a test reads. Qt reads both as the application object is made, so
// they are dropped before main(); the programs a test starts inherit that.
#include <cstdlib>

namespace {

__attribute__((constructor(102))) void dropEnvironmentLogRules()
{
    unsetenv("QT_LOGGING_RULES");
    unsetenv("QT_LOGGING_CONF");
}

} // namespace
