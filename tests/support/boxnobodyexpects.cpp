// A test program whose tests show boxes and run dialogs that nothing closes,
// beside ones their tests expect: run by tst_unexpectedboxes, which checks
// that each unexpected one fails its test with its words instead of waiting
// for a click, that the expected ones pass, and that an expected dialog
// whose checks fail is closed all the same.
#include "deliverposted.h"
#include "expecteddialog.h"
#include "modalboxcloser.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

// A dialog class, object name and title of its own, for the failure to name.
class AddressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddressDialog(QWidget *parent = nullptr, const QString &title = QStringLiteral("Address"))
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("addressDialog"));
        setWindowTitle(title);
    }
};

namespace {

// The checks of a dialog the test expects: it is accepted, once it runs.
void acceptDialog(QDialog *dialog)
{
    dialog->accept();
}

// How an expected dialog's run ended, told once it has.
void tellTheEnd(int result, const ExpectedDialog &expected)
{
    qInfo("the run ended %s, the checks %s", result == QDialog::Accepted ? "accepted" : "rejected",
          expected.checked() ? "passed" : "failed");
}

} // namespace

class BoxNobodyExpects : public QObject
{
    Q_OBJECT

private slots:
    void showsAWarning()
    {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"));
    }
    void runsOnAfterIt() {}

    void showsAWarningItsCloserDoesNotExpect()
    {
        ModalBoxCloser closer({QStringLiteral("Device offline")});
        QMessageBox::question(nullptr, QStringLiteral("Reset"), QStringLiteral("Sure?"));
    }

    void runsADialog_data()
    {
        QTest::addColumn<bool>("windowModal");
        QTest::newRow("application-modal") << false;
        QTest::newRow("window-modal") << true;
    }
    void runsADialog()
    {
        QFETCH(bool, windowModal);
        QWidget owner;
        owner.show();
        AddressDialog dialog(windowModal ? &owner : nullptr);
        if (windowModal)
            dialog.setWindowModality(Qt::WindowModal);
        dialog.exec();
    }
    void runsOnAfterTheDialog() {}

    void leavesWhatTheTestExpects()
    {
        ModalBoxCloser closer({QStringLiteral("Device offline")});
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"));
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});

        ExpectedDialog expected(AddressDialog::staticMetaObject, QStringLiteral("Address"), acceptDialog);
        AddressDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(expected.checked());
    }

    // Claimed by its object name as well as by its title.
    void leavesTheDialogOfItsObjectName()
    {
        ExpectedDialog expected(AddressDialog::staticMetaObject, QStringLiteral("addressDialog"), acceptDialog);
        AddressDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(expected.checked());
    }

    // Two expectations of one kind: each dialog goes to one of them, the
    // first to the older.
    void givesEachExpectationADialogOfItsOwn()
    {
        QVector<QDialog *> first, second;
        ExpectedDialog older(AddressDialog::staticMetaObject, QStringLiteral("Address"), [&](QDialog *dialog) {
            first.append(dialog);
            dialog->accept();
        });
        ExpectedDialog newer(AddressDialog::staticMetaObject, QStringLiteral("Address"), [&](QDialog *dialog) {
            second.append(dialog);
            dialog->accept();
        });
        AddressDialog one, two;
        QCOMPARE(one.exec(), int(QDialog::Accepted));
        QCOMPARE(two.exec(), int(QDialog::Accepted));
        QCOMPARE(first, QVector<QDialog *>{&one});
        QCOMPARE(second, QVector<QDialog *>{&two});
        QVERIFY(older.checked() && newer.checked());
    }

    // An expectation claims one dialog: a second of its kind, one of
    // another title, or one of another class (a plain QDialog, the class it
    // derives from, among them) fails the test, named, while it lives.
    void runsAnotherDialogThanTheExpectedOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a second of its kind") << "second";
        QTest::newRow("another title") << "title";
        QTest::newRow("a plain dialog") << "plain";
    }
    void runsAnotherDialogThanTheExpectedOne()
    {
        QFETCH(QString, kind);
        ExpectedDialog expected(AddressDialog::staticMetaObject, QStringLiteral("Address"), acceptDialog);
        AddressDialog claimed;
        QCOMPARE(claimed.exec(), int(QDialog::Accepted));
        QVERIFY(expected.checked());
        std::unique_ptr<QDialog> other;
        if (kind == QLatin1String("plain")) {
            other.reset(new QDialog);
            other->setObjectName(QStringLiteral("_dlog"));
        } else {
            other.reset(new AddressDialog(nullptr, kind == QLatin1String("title") ? QStringLiteral("Mask")
                                                                                 : QStringLiteral("Address")));
        }
        other->exec();
    }
    void runsOnAfterAnotherDialog() {}

    // A check that fails returns from the checks with the dialog open: it
    // is rejected all the same and the test ends, failed by the check.
    void failsACheckOnTheExpectedDialog()
    {
        ExpectedDialog expected(AddressDialog::staticMetaObject, QStringLiteral("Address"), [](QDialog *dialog) {
            QVERIFY2(dialog->windowTitle() == QStringLiteral("Mask"), "the check on the dialog");
            dialog->accept();
        });
        AddressDialog dialog;
        tellTheEnd(dialog.exec(), expected);
    }
    // Checks that pass and leave the dialog open fail the test as well.
    void leavesTheExpectedDialogOpen()
    {
        ExpectedDialog expected(AddressDialog::staticMetaObject, QStringLiteral("Address"), [](QDialog *) {});
        AddressDialog dialog;
        tellTheEnd(dialog.exec(), expected);
    }
    void runsOnAfterTheFailedChecks() {}

    // Left open for the test to close, one box is the test's: a second
    // of the same words would wait for a click no one makes.
    void showsASecondBoxItsCloserLeavesOpen()
    {
        ModalBoxCloser closer({QStringLiteral("Device offline")}, ModalBoxCloser::Handling::LeaveOpen);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                poll.stop();
                box->accept();
            }
        });
        poll.start(20);
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"));
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
        QMessageBox::warning(nullptr, QStringLiteral("Offline"), QStringLiteral("Device offline"));
    }

    // Shown modal but waiting for no one: the test goes on and looks at it.
    void leavesModalWindowsThatDoNotWait()
    {
        QDialog opened;
        opened.open();
        QWidget page;
        page.setWindowModality(Qt::ApplicationModal);
        page.show();
        deliverPosted();
        QVERIFY(opened.isVisible());
        QVERIFY(page.isVisible());
    }
};

QTEST_MAIN(BoxNobodyExpects)
#include "boxnobodyexpects.moc"
