// The one wait that keeps a window alive: the deferral it holds is the one
// nearest up the waiting object's parent chain, and the outcome says whether
// the object is still there and its window staying.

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
            QTRY_VERIFY_WITH_TIMEOUT(windowAlive.isNull(), 1000);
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
        QTRY_VERIFY_WITH_TIMEOUT(windowAlive.isNull(), 1000);
    }
};

QTEST_MAIN(TestGuardedWait)
#include "tst_guardedwait.moc"
