// The one wait that keeps a window alive: the deferral it holds is the one
// nearest up the waiting object's parent chain, and the outcome says whether
// the object is still there and its window staying.

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "deletiondeferral.h"
#include "deliverposted.h"
#include "guardedwait.h"
#include "lastturnclose.h"

Q_DECLARE_METATYPE(GuardedWait::Outcome)

namespace {
using Outcome = GuardedWait::Outcome;
constexpr int waitMs = 120;
constexpr int closeAfterMs = 20;
// Far longer than a leaving program lets a wait go on.
constexpr int longWaitMs = 20000;
} // namespace

class TestGuardedWait : public QObject
{
    Q_OBJECT

private slots:
    void waitThroughAClose_data()
    {
        QTest::addColumn<bool>("deferral");
        QTest::addColumn<bool>("fromGrandchild");
        QTest::addColumn<bool>("closed");
        // Closed in the same pass of the event loop as the wait ends.
        QTest::addColumn<bool>("inLastTurn");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("the window's own wait, closed") << true << false << true << false << Outcome::Leaving;
        QTest::newRow("a grandchild's wait, closed") << true << true << true << false << Outcome::Leaving;
        QTest::newRow("the window's own wait, closed in its last turn")
            << true << false << true << true << Outcome::Leaving;
        QTest::newRow("a grandchild's wait, closed in its last turn")
            << true << true << true << true << Outcome::Leaving;
        QTest::newRow("a grandchild's wait, nothing happens") << true << true << false << false << Outcome::Stays;
        QTest::newRow("no deferral above, closed") << false << true << true << false << Outcome::Gone;
        QTest::newRow("no deferral above, nothing happens") << false << true << false << false << Outcome::Stays;
    }
    void waitThroughAClose()
    {
        QFETCH(bool, deferral);
        QFETCH(bool, fromGrandchild);
        QFETCH(bool, closed);
        QFETCH(bool, inLastTurn);
        QFETCH(Outcome, outcome);

        auto *window = new QWidget;
        QPointer<QWidget> windowAlive(window);
        if (deferral)
            new DeletionDeferral(window);
        auto *grandchild = new QWidget(new QWidget(window));
        QObject *waiting = fromGrandchild ? static_cast<QObject *>(grandchild) : window;
        QPointer<QObject> waitingAlive(waiting);
        const auto close = [window] { window->deleteLater(); };
        if (closed)
            LastTurnClose::arm(window, inLastTurn ? waitMs : 0, closeAfterMs, close);

        QCOMPARE(GuardedWait::keepingWindow(waiting, waitMs), outcome);
        // Held back, the deletion comes once the event loop is reached.
        QCOMPARE(waitingAlive.isNull(), outcome == Outcome::Gone);
        if (closed)
            QTRY_VERIFY_WITH_TIMEOUT(windowAlive.isNull(), 10000);
        delete windowAlive;
    }

    // A span around a step that waits (a face step): the close inside the
    // step's own wait is still seen when the span ends, and the window is
    // deleted only after the span.
    void spanSeesACloseInsideItsWaits()
    {
        auto *window = new QWidget;
        QPointer<QWidget> windowAlive(window);
        new DeletionDeferral(window);
        auto *key = new QWidget(window);
        Outcome inner = Outcome::Stays;
        const Outcome outer = GuardedWait::keepingWindow(window, [&] {
            QTimer::singleShot(closeAfterMs, window, [window] { window->deleteLater(); });
            inner = GuardedWait::keepingWindow(key, waitMs);
            // A deferred deletion delivered now is held back too.
            deliverPosted();
            QVERIFY(windowAlive);
        });
        QCOMPARE(inner, Outcome::Leaving);
        QCOMPARE(outer, Outcome::Leaving);
        QVERIFY(windowAlive);
        QTRY_VERIFY_WITH_TIMEOUT(windowAlive.isNull(), 10000);
    }

    // Asked to end, the program returns from every event loop at once: a
    // wait in a slot (a title-bar close during a held face) ends there and
    // says so, the bare wait, the guarded one and a span of waits alike.
    void programLeavingEndsTheWait_data()
    {
        QTest::addColumn<int>("form"); // 0 bare, 1 guarded, 2 a span of two waits
        QTest::newRow("bare") << 0;
        QTest::newRow("guarded") << 1;
        QTest::newRow("span") << 2;
    }
    void programLeavingEndsTheWait()
    {
        QFETCH(int, form);
        QWidget window;
        new DeletionDeferral(&window);
        bool ranOut = true;
        Outcome outcome = Outcome::Stays;
        qint64 waitedMs = -1;
        QTimer::singleShot(0, &window, [&] {
            QElapsedTimer clock;
            clock.start();
            if (form == 0)
                ranOut = GuardedWait::waitMsec(longWaitMs);
            else if (form == 1)
                outcome = GuardedWait::keepingWindow(&window, longWaitMs);
            else
                outcome = GuardedWait::keepingWindow(&window, [] {
                    GuardedWait::waitMsec(longWaitMs / 2);
                    GuardedWait::waitMsec(longWaitMs / 2);
                });
            waitedMs = clock.elapsed();
        });
        QTimer::singleShot(closeAfterMs, &window, [] { QCoreApplication::exit(3); });
        QCOMPARE(QCoreApplication::exec(), 3);
        QVERIFY2(waitedMs >= 0 && waitedMs < longWaitMs / 2, qPrintable(QString::number(waitedMs)));
        QCOMPARE(ranOut, form != 0);
        QCOMPARE(outcome, form == 0 ? Outcome::Stays : Outcome::Leaving);
        // Left, the next wait runs its time again.
        QVERIFY(GuardedWait::waitMsec(closeAfterMs));
    }
};

QTEST_MAIN(TestGuardedWait)
#include "tst_guardedwait.moc"
