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
    unansweredSince.invalidate();
}

void HeartbeatWatchdog::onBeat()
{
    // A reply read here may close the window.
    QPointer<HeartbeatWatchdog> self(this);
    emit beatDue();
    if (!self)
        return;
    if (!unansweredSince.isValid())
        unansweredSince.start();
    emit beat();
}

void HeartbeatWatchdog::onCheck()
{
    if (std::exchange(alive, false))
        return;
    // Taken before the read below, which can itself take long (a status
    // applied on a busy machine): what counts is whether an answer could have
    // arrived before the check began. After the program was held up (a slow
    // start, a busy machine) both timers fire in one pass: the request that
    // just went out has had no chance of an answer yet, so the device is
    // judged at the next check.
    const bool hadTimeToAnswer = unansweredSince.isValid()
                                 && unansweredSince.elapsed() >= beatTimer->interval();
    // When the program was held up, an answer can have arrived after the loop
    // last looked at the socket, behind many statuses: it counts as much as
    // one read.
    QPointer<HeartbeatWatchdog> self(this);
    emit checking();
    if (!self || std::exchange(alive, false) || !hadTimeToAnswer)
        return;
    beatTimer->stop();
    checkTimer->stop();
    emit silent();
}
