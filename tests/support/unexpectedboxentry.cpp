// Linked into every test program (kx_add_test): the guard against message
// boxes no test expects, made with the application object.
#include "unexpectedboxguard.h"

#include <QApplication>

namespace {

void installUnexpectedBoxGuard()
{
    // Programs without widgets show no box.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new UnexpectedBoxGuard(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUnexpectedBoxGuard)
