#include "unexpectedboxguard.h"

#include "modalboxcloser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

UnexpectedBoxGuard::UnexpectedBoxGuard(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool UnexpectedBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || ModalBoxCloser::anyAlive())
        return QObject::eventFilter(watched, event);
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    const QByteArray what = QStringLiteral("a message box no test expects: \"%1\": \"%2\"")
                                .arg(box->windowTitle(), box->text())
                                .toUtf8();
    // exec() shows the box before its own event loop runs; the close is
    // queued into that loop.
    QPointer<QMessageBox> guarded(box);
    QTimer::singleShot(0, this, [guarded] {
        if (guarded && guarded->isVisible())
            ModalBoxCloser::closeBox(guarded);
    });
    if (QTest::currentTestFunction())
        QTest::qFail(what.constData(), __FILE__, __LINE__);
    else
        qFatal("%s", what.constData());
    return QObject::eventFilter(watched, event);
}
