#include "unexpectedboxguard.h"

#include "modalboxcloser.h"
#include "modalexpectation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

void fail(const QString &what)
{
    const QByteArray text = what.toUtf8();
    if (QTest::currentTestFunction())
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    else
        qFatal("%s", text.constData());
}

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

UnexpectedBoxGuard::UnexpectedBoxGuard(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool UnexpectedBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || ModalExpectation::anyClaims(window))
        return QObject::eventFilter(watched, event);
    if (auto *box = qobject_cast<QMessageBox *>(window))
        refuseBox(box);
    else if (auto *dialog = qobject_cast<QDialog *>(window))
        refuseIfItWaits(dialog);
    return QObject::eventFilter(watched, event);
}

void UnexpectedBoxGuard::refuseBox(QMessageBox *box)
{
    // exec() shows the box before its own event loop runs; the close is
    // queued into that loop.
    QPointer<QMessageBox> guarded(box);
    QTimer::singleShot(0, this, [guarded] {
        if (guarded && guarded->isVisible())
            ModalBoxCloser::closeBox(guarded);
    });
    fail(QStringLiteral("a message box no test expects: \"%1\": \"%2\"").arg(box->windowTitle(), box->text()));
}

void UnexpectedBoxGuard::refuseIfItWaits(QDialog *dialog)
{
    // exec() shows the dialog, then enters its loop: the turn queued here
    // runs there, one level below. Shown by show() or open(), the turn runs
    // at the show's level, in the loop that showed it or the test's wait.
    const int shownAt = loopLevel();
    QPointer<QDialog> guarded(dialog);
    QTimer::singleShot(0, this, [guarded, shownAt] {
        if (!guarded || !guarded->isVisible() || !guarded->isModal() || loopLevel() <= shownAt)
            return;
        fail(QStringLiteral("a dialog no test expects: %1").arg(ModalExpectation::nameOf(guarded)));
        guarded->reject();
    });
}
