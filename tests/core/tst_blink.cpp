// A blink's period: the program's 400 ms, which every window's blinks keep,
// and one set by a test: a running blink starts its beat anew on it, a
// stopped one stays stopped and runs on it once started.

#include <QTest>
#include <QTimer>

#include "blink.h"
#include "periods.h"

class TestBlink : public QObject
{
    Q_OBJECT

private slots:
    void period()
    {
        QObject owner;
        Blink blink(&owner, [] {});
        blink.start();
        QCOMPARE(blink.timer()->interval(), 400);
    }

    void setPeriod_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("stoppedAgain");
        QTest::newRow("running") << true << false;
        QTest::newRow("never started") << false << false;
        QTest::newRow("stopped") << true << true;
    }
    void setPeriod()
    {
        QFETCH(bool, started);
        QFETCH(bool, stoppedAgain);
        QObject owner;
        int ticks = 0;
        Blink blink(&owner, [&ticks] { ++ticks; });
        if (started)
            blink.start();
        if (stoppedAgain)
            blink.stop();
        const bool running = started && !stoppedAgain;

        blink.setPeriod(heldPeriodMs);
        QCOMPARE(blink.isRunning(), running);
        // Left on its beat, the blink would tick within its 400 ms.
        if (running)
            QVERIFY(blink.timer()->remainingTime() > Blink::periodMs);
        blink.setPeriod(shortPeriodMs);
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QCOMPARE(ticks > 0, running);

        blink.stop();
        ticks = 0;
        blink.start();
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QVERIFY(ticks > 0);
    }
};

QTEST_MAIN(TestBlink)
#include "tst_blink.moc"
