// The device list's opening routines of the strip dialogs: icon, device
// address, the list hidden, the dialog shown; the return key brings the list
// back and scans again, and the dialog, its timers stopped, is deleted with
// its link, so nothing of it keeps polling or holds port 7000.
#include "belmicui.h"
#include "below_widget.h"
#include "deliverposted.h"
#include "dravon_upper_widget.h"
#include "dravonui.h"
#include "estrin_workdata.h"
#include "linkbench.h"
#include "periods.h"
#include "screencentre.h"
#include "showsearch.h"
#include "upper_widget.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

StripDialog *stripDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<StripDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// Port 7000 on every address is free of wildcard holders such as a command
// link: an unshared bind to one loopback address succeeds (the test switcher
// holds only 127.0.0.2).
bool commandPortFree()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 7000, QUdpSocket::DontShareAddress);
}

} // namespace

class tst_strip_dialog_open : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openAndReturn_data();
    void openAndReturn();
    void returnDuringAutoWaitKeepsTheDialogUntilTheWaitEnds();
    void escapeLeavesTheDialogOnScreen_data();
    void escapeLeavesTheDialogOnScreen();

private:
    StripDialog *open(showsearch &list, bool dravon);
};

void tst_strip_dialog_open::init()
{
    QVERIFY2(openSwitcher(), qPrintable(linkError()));
    switcher->setAnswersFullState(false);
}

void tst_strip_dialog_open::cleanup()
{
    delete stripDialog();
    closeLink();
}

StripDialog *tst_strip_dialog_open::open(showsearch &list, bool dravon)
{
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return nullptr;
    switcher->clear();
    if (dravon)
        list.openDravonUI(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    else
        list.openBelmicUI(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    // Opened, no event handled yet: DravonUI's full-state poll held, so that
    // its request never joins the frames a test compares.
    if (auto *polling = stripDialog() ? qobject_cast<Dravon_Upper_Widget *>(stripDialog()->upperStrip()) : nullptr)
        polling->setPollPeriod(heldPeriodMs);
    return stripDialog();
}

void tst_strip_dialog_open::openAndReturn_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("openBelmicUI") << false << "BelmicUI";
    QTest::newRow("openDravonUI") << true << "DravonUI";
}

void tst_strip_dialog_open::openAndReturn()
{
    QFETCH(bool, dravon);
    QFETCH(QString, dialogClass);
    showsearch list;
    QPointer<StripDialog> dialog = open(list, dravon);
    QVERIFY(dialog);
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    QVERIFY(!list.isVisible());
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(dialog->link()->mainTargetIp(), QStringLiteral("127.0.0.2"));
    QCOMPARE(dialog->link()->streamBoardIp(), QStringLiteral("0.0.0.0"));
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeFullState));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(switcher->frames().size(), 1);
    QCOMPARE(switcher->frames().first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0x0A));
    QCOMPARE(switcher->frames().first().senderPort, quint16(7000));
    QVERIFY(!commandPortFree());

    // FTB blinking, and for DravonUI the poll running: both stop on the way
    // back, while the dialog still exists.
    emit dialog->link()->on_signals_allData(TestSwitcher::statusReply({{41, 1}}));
    auto *dravonUpper = qobject_cast<Dravon_Upper_Widget *>(dialog->upperStrip());
    QCOMPARE(dravonUpper && dravonUpper->polling(), dravon);
    constexpr int pollMs = shortPeriodMs;
    if (dravonUpper)
        dravonUpper->setPollPeriod(pollMs);
    auto *listWidget = list.findChild<QListWidget *>();
    listWidget->addItem(QStringLiteral("KX-Travix-Kel: 127.0.0.9"));
    list.move(40, 30);
    int activeTimersOnReturn = -1;
    connect(dialog.data(), &QDialog::finished, this, [&] {
        activeTimersOnReturn = 0;
        for (QTimer *timer : dialog->findChildren<QTimer *>())
            activeTimersOnReturn += timer->isActive() ? 1 : 0;
    });
    QTest::mouseClick(dialog->upperStrip()->returnKey(), Qt::LeftButton);

    QCOMPARE(activeTimersOnReturn, 0);
    QVERIFY(list.isVisible());
    QCOMPARE(list.pos(), screenCentreFor(list.size()));
    QCOMPARE(listWidget->count(), 0);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(commandPortFree());
    QVERIFY(switcher->receiveAllSent());
    switcher->clear();
    // Past one poll period, and nothing came.
    QVERIFY(waitPastPeriod(pollMs));
    QVERIFY(switcher->nothingSent());
}

// The return key clicked while AUTO waits for its swap: the dialog goes only
// once the wait is over, and the device list is back at once.
void tst_strip_dialog_open::returnDuringAutoWaitKeepsTheDialogUntilTheWaitEnds()
{
    showsearch list;
    QPointer<StripDialog> dialog = open(list, false);
    QVERIFY(dialog);
    bool returnedDuringWait = false;
    QTimer::singleShot(300, this, [&] {
        QTest::mouseClick(dialog->upperStrip()->returnKey(), Qt::LeftButton);
        QCoreApplication::processEvents();
        returnedDuringWait = dialog && list.isVisible();
    });
    QTest::mouseClick(dialog->busStrip()->findChild<QPushButton *>(QStringLiteral("btn_auto")), Qt::LeftButton);
    QVERIFY(returnedDuringWait);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(commandPortFree());
}

void tst_strip_dialog_open::escapeLeavesTheDialogOnScreen_data()
{
    openAndReturn_data();
}

// The list is hidden while the dialog is open: Esc must not hide the dialog
// too and leave nothing on screen; the return key still goes back.
void tst_strip_dialog_open::escapeLeavesTheDialogOnScreen()
{
    QFETCH(bool, dravon);
    showsearch list;
    QPointer<StripDialog> dialog = open(list, dravon);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QWidget *returnKey = dialog->upperStrip()->returnKey();
    returnKey->setFocus();
    QTest::keyClick(returnKey, Qt::Key_Escape);
    // What the keys posted is handled by now.
    deliverPosted();
    QVERIFY(dialog->isVisible());
    QVERIFY(!list.isVisible());

    QTest::mouseClick(dialog->upperStrip()->returnKey(), Qt::LeftButton);
    QVERIFY(list.isVisible());
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(tst_strip_dialog_open)
#include "tst_strip_dialog_open.moc"
