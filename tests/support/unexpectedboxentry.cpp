// Linked into every test program (kx_add_test): the guard against message
// boxes and waiting dialogs no test expects, made with the application
// object.
#include "unexpectedboxguard.h"

#include <QApplication>

namespace {

void installUnexpectedBoxGuard()
{
    // Programs without widgets show no box and run no dialog.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        new UnexpectedBoxGuard(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUnexpectedBoxGuard)
