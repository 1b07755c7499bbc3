// Linked into every test program that binds UDP port 7000 or broadcasts
// (kx_add_test ... PORT7000). Before main() and before any other static
// object of the program is built, the process moves into a network namespace
// of its own with only loopback up. So such tests never reach a real network
// and never meet each other's sockets, and CTest runs them side by side.
#include "privatenetwork.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Priority 101 is the first one open to programs: this runs ahead of the
// ordinary static constructors, none of which may open a socket first.
__attribute__((constructor(101))) void enterPrivateNetwork()
{
    QString reason;
    if (PrivateNetwork::enter(&reason))
        return;
    std::fprintf(stderr, "skipped: no private network namespace for a test that binds port 7000: %s\n",
                 qPrintable(reason));
    std::fflush(stderr);
    // Nothing of the program has run yet, so nothing is left to tidy up.
    _exit(PrivateNetwork::skipExitCode);
}

} // namespace
