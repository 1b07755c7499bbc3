#include "expecteddialog.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>

ExpectedDialog::ExpectedDialog(const QMetaObject &type, const QString &name, Checks checks)
    : type(type), name(name), checks(std::move(checks))
{
    qApp->installEventFilter(this);
}

ExpectedDialog::~ExpectedDialog()
{
    qApp->removeEventFilter(this);
}

bool ExpectedDialog::fits(const QWidget *window) const
{
    return window->isWindow() && window->metaObject() == &type && qobject_cast<const QDialog *>(window)
           && (window->objectName() == name || window->windowTitle() == name);
}

bool ExpectedDialog::claims(QWidget *window)
{
    if (taken)
        return window == claimed;
    if (!fits(window))
        return false;
    claimed = qobject_cast<QDialog *>(window);
    taken = true;
    return true;
}

bool ExpectedDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || checksQueued || !watched->isWidgetType()
        || claimant(static_cast<QWidget *>(watched)) != this)
        return QObject::eventFilter(watched, event);
    // exec() shows the dialog before its own loop runs: the checks are
    // queued into that loop.
    checksQueued = true;
    QTimer::singleShot(0, this, &ExpectedDialog::check);
    return QObject::eventFilter(watched, event);
}

void ExpectedDialog::check()
{
    if (!claimed)
        return;
    // A failed check shows only in the test's record: in a test that had
    // failed before the dialog ran, its checks count as passed.
    const bool failedBefore = QTest::currentTestFailed();
    checks(claimed);
    const bool passed = failedBefore || !QTest::currentTestFailed();
    if (!claimed || !claimed->isVisible()) {
        m_checked = passed;
        return;
    }
    const QString named = nameOf(claimed);
    claimed->reject();
    if (passed) {
        const QByteArray text = QStringLiteral("the checks left the expected dialog %1 open").arg(named).toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
}
