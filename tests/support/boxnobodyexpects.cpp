// A test program whose tests show boxes and run dialogs that nothing closes,
// beside ones their tests expect: run by tst_unexpectedboxes, which checks
// that each unexpected one fails its test with its words instead of waiting
// for a click, and that the expected ones pass.
#include "deliverposted.h"
#include "expecteddialog.h"
#include "modalboxcloser.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// A dialog class and title of its own, for the failure to name.
class AddressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddressDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Address"));
    }
};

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

        ExpectedDialog expected(AddressDialog::staticMetaObject);
        AddressDialog dialog;
        // Accepted after the guard's look at the running dialog, which is
        // queued as the dialog shows.
        QTimer::singleShot(0, &dialog, [&dialog] { QTimer::singleShot(0, &dialog, &QDialog::accept); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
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
