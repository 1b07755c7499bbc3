#include "guardedwait.h"

#include "deletiondeferral.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace {
constexpr int maxEventTurnMs = 100;
// Waits ended early by the program's leaving, so that a span can tell
// whether one of its waits was.
int waitsCutShort = 0;
} // namespace

GuardedWait::Outcome GuardedWait::keepingWindow(QObject *object, int ms)
{
    return keepingWindow(object, [ms] { waitMsec(ms); });
}

GuardedWait::Outcome GuardedWait::keepingWindow(QObject *object, const std::function<void()> &span)
{
    QPointer<QObject> alive(object);
    QPointer<DeletionDeferral> deferral(DeletionDeferral::nearest(object));
    std::optional<DeletionDeferral::Scope> keepWindow;
    if (deferral)
        keepWindow.emplace(*deferral);
    const int cutShortBefore = waitsCutShort;
    span();
    if (!alive)
        return Outcome::Gone;
    if (waitsCutShort != cutShortBefore)
        return Outcome::Leaving;
    // Read while the guard still holds the deletion: it is carried out as
    // the guard ends.
    return deferral && deferral->deletionPending() ? Outcome::Leaving : Outcome::Stays;
}

bool GuardedWait::waitMsec(int ms)
{
    // A monotonic clock, so neither midnight nor a clock change moves the end.
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop turn;
        bool turnEnded = false;
        QTimer::singleShot(int(qMin<qint64>(left, maxEventTurnMs)), &turn, [&] {
            turnEnded = true;
            turn.quit();
        });
        turn.exec();
        // Only the program's leaving ends a turn before its timer.
        if (!turnEnded) {
            ++waitsCutShort;
            return false;
        }
    }
    return true;
}
