// A blink's period: the program's 400 ms, which every window's blinks keep,
// and one set by a test: a running blink starts its beat anew on it, a
// stopped one stays stopped and runs on it once started. No tick comes
// before its period.

#include <QElapsedTimer>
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

    // On a precise timer, whatever period it runs on: a coarse one may fire a
    // twentieth of its period early.
    void tickNeverBeforeItsPeriod()
    {
        QObject owner;
        QElapsedTimer sinceStart;
        qint64 firstTickMs = -1;
        Blink blink(&owner, [&] {
            if (firstTickMs < 0)
                firstTickMs = sinceStart.elapsed();
        });
        sinceStart.start();
        blink.start();
        QVERIFY(QTest::qWaitFor([&] { return firstTickMs >= 0; }, 30000));
        QVERIFY2(firstTickMs >= Blink::periodMs, qPrintable(QStringLiteral("first tick at %1 ms").arg(firstTickMs)));
        QCOMPARE(runningCoarseTimerPeriods(&owner), QList<int>());
        blink.setPeriod(shortPeriodMs);
        QCOMPARE(runningCoarseTimerPeriods(&owner), QList<int>());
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
