// The Ivrel window's set panel: PIP_SZ only while unlocked, RESET, the
// seven disabled buttons, the clock the host starts and stops, and the SN
// line, sending through a link aimed at the test switcher.
#include "estrin_workdata.h"
#include "linkbench.h"
#include "panelpress.h"
#include "periods.h"
#include "set.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

class tst_ivrel_set : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asConstructed();
    void pipSizeOnlyWhileUnlocked();
    void resetSendsTheResetCommand();
    void disabledButtonsSendNothing();
    void clockRunsWhileStarted();
    void serialNumberLine();

private:
    QLabel *label(const char *name) { return panel->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *button(const char *name) { return panel->findChild<QPushButton *>(QLatin1String(name)); }

    Set *panel = nullptr;
};

void tst_ivrel_set::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    panel = new Set(nullptr, link);
}

void tst_ivrel_set::cleanup()
{
    delete panel;
    closeLink();
}

void tst_ivrel_set::asConstructed()
{
    QCOMPARE(panel->objectName(), QStringLiteral("Set"));
    QCOMPARE(panel->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(panel->size(), QSize(300, 246));
    QCOMPARE(label("label_data")->text(), QStringLiteral("2022-05-13"));
    QCOMPARE(label("label_time")->text(), QStringLiteral("15:03:50"));
    QCOMPARE(label("label_SM")->text(), QStringLiteral("SN:00-00-00--00--00--00--00--00"));
    QCOMPARE(label("label_IP")->text(), QStringLiteral("IP:192.168.2.190"));
    QCOMPARE(label("label_IP")->styleSheet(), QStringLiteral("color:white"));
    QCOMPARE(button("btn_reset")->size(), QSize(60, 34));
    QVERIFY(button("btn_reset")->isEnabled());
    QVERIFY(button("btn_pip_sz")->isEnabled());
    panel->showDeviceIp(QStringLiteral("10.0.0.9"));
    QCOMPARE(label("label_IP")->text(), QStringLiteral("IP:10.0.0.9"));
}

void tst_ivrel_set::pipSizeOnlyWhileUnlocked()
{
    QSignalSpy sizes(panel, &Set::setPIPSZ_Style);
    QTest::mouseClick(button("btn_pip_sz"), Qt::LeftButton);
    QVERIFY(switcher->nothingSent());
    QVERIFY(sizes.isEmpty());

    panel->setPIP_size_unlock_falg_slots(true);
    QTest::mouseClick(button("btn_pip_sz"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(received(*switcher), QStringList{QStringLiteral("A2 01")});
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().first().toInt(), 1);
    QCOMPARE(button("btn_pip_sz")->styleSheet(), PanelPress::idleFace());

    // From the device's large size a press wraps to small.
    switcher->clear();
    panel->setPipSizeIndex(2);
    QTest::mouseClick(button("btn_pip_sz"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(received(*switcher), QStringList{QStringLiteral("A2 00")});
}

void tst_ivrel_set::resetSendsTheResetCommand()
{
    QTest::mouseClick(button("btn_reset"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(switcher->frames().size(), 1);
    QCOMPARE(button("btn_reset")->styleSheet(), PanelPress::idleFace());
}

void tst_ivrel_set::disabledButtonsSendNothing()
{
    for (const char *name : {"btn_disk", "btn_leuel", "btn_fan", "btn_rate_add", "btn_rate_sub", "btn_addr_add",
                             "btn_addr_sub"}) {
        QVERIFY2(!button(name)->isEnabled(), name);
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(button(name)->styleSheet(), PanelPress::idleFace());
    }
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel_set::clockRunsWhileStarted()
{
    constexpr int tickMs = shortPeriodMs;
    // Until the host starts it, the panel runs no timer; started, one: the
    // clock, every second.
    QCOMPARE(runningTimerPeriods(panel), QList<int>());
    panel->setenablefalgSlots(true);
    QCOMPARE(runningTimerPeriods(panel), QList<int>{1000});
    QCOMPARE(label("label_data")->text(), QStringLiteral("2022-05-13"));
    // The running clock starts anew on a shorter tick.
    panel->setClockPeriod(tickMs);
    QVERIFY(waitPastPeriod(tickMs));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d$")).match(label("label_data")->text()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(label("label_time")->text()).hasMatch());

    panel->setenablefalgSlots(false);
    // A tick would write the time over this. A tick set while the clock is
    // stopped leaves it stopped.
    label("label_time")->setText(QStringLiteral("stopped"));
    panel->setClockPeriod(tickMs);
    QVERIFY(waitPastPeriod(tickMs));
    QCOMPARE(label("label_time")->text(), QStringLiteral("stopped"));
    // Started again, it ticks on the tick set.
    panel->setenablefalgSlots(true);
    QVERIFY(waitPastPeriod(tickMs));
    QVERIFY(label("label_time")->text() != QLatin1String("stopped"));
}

void tst_ivrel_set::serialNumberLine()
{
    panel->showSerialNumber(QByteArray::fromHex("00040000a5ff"));
    QCOMPARE(label("label_SM")->text(), QStringLiteral("SN:4 a5 ff "));
    panel->showSerialNumber(QByteArray(20, '\0'));
    QCOMPARE(label("label_SM")->text(), QStringLiteral("SN:"));
}

QTEST_MAIN(tst_ivrel_set)
#include "tst_ivrel_set.moc"
