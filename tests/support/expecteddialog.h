#pragma once

#include "modalexpectation.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
struct QMetaObject;

// While it lives, it claims one dialog: the first shown of the one class it
// names (not a subclass) whose object name or title is `name`. Any other
// dialog, a second of the same kind among them, is one no test expects
// (UnexpectedBoxGuard). Once the claimed dialog's own event loop runs, the
// checks get it; whatever they found, it is rejected afterwards if still
// open, so a check that fails and returns early ends the run instead of
// leaving it to wait for a click. The checks close it as a user would:
// checks that pass and leave it open fail the test too. Made right before
// the click that runs the dialog, e.g.
//     ExpectedDialog expected(IPDialog::staticMetaObject, QString(), [&](QDialog *ip) {
//         ...
//         QTest::mouseClick(ip->findChild<QPushButton *>("btnClose"), Qt::LeftButton);
//     });
//     click("btnSet");
//     QVERIFY(expected.checked());
class ExpectedDialog : public QObject, public ModalExpectation
{
    Q_OBJECT

public:
    using Checks = std::function<void(QDialog *)>;

    ExpectedDialog(const QMetaObject &type, const QString &name, Checks checks);
    ~ExpectedDialog() override;

    // Whether the dialog ran, its checks failed none (in a test that had
    // not failed before) and they closed it.
    bool checked() const { return m_checked; }

protected:
    bool claims(QWidget *window) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fits(const QWidget *window) const;
    void check();

    const QMetaObject &type;
    const QString name;
    const Checks checks;
    bool taken = false;
    bool checksQueued = false;
    QPointer<QDialog> claimed;
    bool m_checked = false;
};
