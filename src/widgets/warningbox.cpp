/*
 * Opens the warning from a zero-delay timer, so it runs from the event loop after the current code
 * has returned.
 */
#include "warningbox.h"

#include <QMessageBox>
#include <QTimer>

void WarningBox::whenUp(QObject *window, const QString &text)
{
    if (text.isEmpty())
        return;
    // The text is captured by copy, since the caller's string may be gone by then.
    QTimer::singleShot(0, window, [text] {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), text, QMessageBox::Ok);
    });
}
