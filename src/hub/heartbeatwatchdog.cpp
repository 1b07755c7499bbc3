#include "heartbeatwatchdog.h"

#include <QPointer>
#include <QTimer>

#include <utility>

HeartbeatWatchdog::HeartbeatWatchdog(QObject *hub, bool &alive, DropCount dropCount)
    : QObject(hub), alive(alive), dropCount(std::move(dropCount)), beatTimer(new QTimer(hub)),
      checkTimer(new QTimer(hub)), dropsRead(this->dropCount())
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

void HeartbeatWatchdog::readDropCount()
{
    const std::optional<quint32> drops = dropCount();
    if (!drops)
        return;
    // A count that moved at all has dropped something: it wraps.
    if (dropsRead && *drops != *dropsRead)
        unansweredRequests = 0; // step 3
    dropsRead = drops;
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
    readDropCount();
    if (std::exchange(alive, false)) { // step 2
        silentChecks = 0;
        return;
    }
    ++silentChecks; // steps 3 and 4
    if (unansweredRequests < UnansweredRequestsToGiveUp && silentChecks < SilentChecksToGiveUp)
        return;
    beatTimer->stop();
    checkTimer->stop();
    emit silent();
}
