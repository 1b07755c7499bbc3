#include "heartbeatwatchdog.h"

#include <QPointer>
#include <QTimer>

#include <utility>

HeartbeatWatchdog::HeartbeatWatchdog(QObject *hub, bool &alive)
    : QObject(hub), alive(alive), beatTimer(new QTimer(hub)), checkTimer(new QTimer(hub))
{
    // A coarse timer may fire a twentieth of its period early.
    beatTimer->setTimerType(Qt::PreciseTimer);
    checkTimer->setTimerType(Qt::PreciseTimer);
    connect(beatTimer, &QTimer::timeout, this, &HeartbeatWatchdog::onBeat);
    connect(checkTimer, &QTimer::timeout, this, &HeartbeatWatchdog::onCheck);
    beatTimer->start(HeartbeatMs);
    checkTimer->start(WatchdogMs);
}

void HeartbeatWatchdog::setIntervals(int beatMs, int watchdogMs)
{
    // QTimer restarts an active timer on its new interval and leaves an
    // inactive one inactive.
    beatTimer->setInterval(beatMs);
    checkTimer->setInterval(watchdogMs);
}

void HeartbeatWatchdog::answered()
{
    alive = true;
    unansweredRequests = 0;
}

void HeartbeatWatchdog::sliceEnded(bool queueEmptied)
{
    // While the reading was behind, the queue may have dropped the answers to
    // the requests so far: the silence counts from the next request.
    if (!queueEmptied)
        unansweredRequests = 0;
}

void HeartbeatWatchdog::onBeat()
{
    ++unansweredRequests;
    emit beat();
}

void HeartbeatWatchdog::onCheck()
{
    // A reply read here may close the window.
    QPointer<HeartbeatWatchdog> self(this);
    emit checking();
    if (!self)
        return;
    if (std::exchange(alive, false)) {
        silentChecks = 0;
        return;
    }
    // Two requests unanswered since the reading was last behind: the answer
    // to the older had a beat period to come before the later went out, and
    // the check's own slice has read to the queue's end.
    ++silentChecks;
    if (unansweredRequests < 2 && silentChecks < SilentChecksMost)
        return;
    beatTimer->stop();
    checkTimer->stop();
    emit silent();
}
