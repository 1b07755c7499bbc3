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

void HeartbeatWatchdog::batchEnded(bool caughtUp)
{
    if (!caughtUp)
        unansweredRequests = 0; // step 3
}

void HeartbeatWatchdog::onBeat()
{
    ++unansweredRequests;
    emit beat();
}

void HeartbeatWatchdog::onCheck()
{
    // Step 1 of the rule (heartbeatwatchdog.h); a reply read here may close
    // the window.
    QPointer<HeartbeatWatchdog> self(this);
    emit checking();
    if (!self)
        return;
    if (std::exchange(alive, false)) { // step 2
        silentChecks = 0;
        return;
    }
    ++silentChecks; // steps 3 and 4
    if (unansweredRequests < UnansweredRequestsMost && silentChecks < SilentChecksMost)
        return;
    beatTimer->stop();
    checkTimer->stop();
    emit silent();
}
