#include "periods.h"

#include <QTest>
#include <QTimer>

namespace {

// Sets `past` once every timer of ms started before it has fired.
void startPastPeriod(QTimer &later, int ms, bool &past)
{
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QObject::connect(&later, &QTimer::timeout, [&past] { past = true; });
    // A coarse timer comes due at most a twentieth of its period late.
    later.start(ms + ms / 10 + 1);
}

QList<int> periodsOfRunning(const QObject *owner, bool coarseOnly)
{
    QList<int> periods;
    for (const QTimer *timer : owner->findChildren<QTimer *>()) {
        if (timer->isActive() && (!coarseOnly || timer->timerType() != Qt::PreciseTimer))
            periods << timer->interval();
    }
    return periods;
}

} // namespace

bool waitPastPeriod(int ms)
{
    bool past = false;
    QTimer later;
    startPastPeriod(later, ms, past);
    return QTest::qWaitFor([&past] { return past; }, 30000 + 2 * ms);
}

void repeatPastPeriod(int ms, const std::function<void()> &each)
{
    bool past = false;
    QTimer later;
    startPastPeriod(later, ms, past);
    while (!past)
        each();
}

QList<int> runningTimerPeriods(const QObject *owner)
{
    return periodsOfRunning(owner, false);
}

QList<int> runningCoarseTimerPeriods(const QObject *owner)
{
    return periodsOfRunning(owner, true);
}
