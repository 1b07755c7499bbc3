#include "heartbeatwatchdog.h"

#include <QPointer>
#include <QTimer>

HeartbeatWatchdog::HeartbeatWatchdog(QObject *hub, bool &alive)
    : QObject(hub), alive(alive), beatTimer(new QTimer(hub)), checkTimer(new QTimer(hub))
{
    connect(beatTimer, &QTimer::timeout, this, &HeartbeatWatchdog::onBeat);
    connect(checkTimer, &QTimer::timeout, this, &HeartbeatWatchdog::onCheck);
    setIntervals(HeartbeatMs, WatchdogMs);
}

void HeartbeatWatchdog::setIntervals(int beatMs, int watchdogMs)
{
    heartbeatMs = beatMs;
    beatTimer->start(beatMs);
    checkTimer->start(watchdogMs);
}

void HeartbeatWatchdog::answered()
{
    alive = true;
    unansweredSince.invalidate();
}

void HeartbeatWatchdog::onBeat()
{
    if (!unansweredSince.isValid())
        unansweredSince.start();
    emit beat();
}

void HeartbeatWatchdog::onCheck()
{
    if (!alive) {
        // When the program was held up, an answer can have arrived after the
        // loop last looked at the socket: it counts as much as one read.
        QPointer<HeartbeatWatchdog> self(this);
        emit checking();
        if (!self)
            return;
    }
    if (alive) {
        alive = false;
        return;
    }
    // After the program was held up (a slow start, a busy machine) both timers
    // fire in one pass: the request that just went out has had no chance of
    // an answer yet, so the device is judged at the next check.
    if (!unansweredSince.isValid() || unansweredSince.elapsed() < heartbeatMs)
        return;
    beatTimer->stop();
    checkTimer->stop();
    emit silent();
}
