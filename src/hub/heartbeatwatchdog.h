#pragma once
// The heartbeat and offline watchdog of one hub: a heartbeat request every
// beat period, each one once the replies that arrived are read, and a check
// every watchdog period that gives the device up when no heartbeat reply came
// since the check before, none waits to be read and the oldest unanswered
// request went out a beat period or more before the check began. Both timers
// are children of the hub; tests shorten the periods.

#include <QElapsedTimer>
#include <QObject>

class QTimer;

class HeartbeatWatchdog : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeartbeatMs = 1000;
    static constexpr int WatchdogMs = 5000;

    // alive is the hub's flag: set by answered(), taken back at each check.
    HeartbeatWatchdog(QObject *hub, bool &alive);

    // The periods from now on: a running timer starts its period anew, a
    // stopped one (the device given up) stays stopped.
    void setIntervals(int heartbeatMs, int watchdogMs);

    // A heartbeat reply came from the device.
    void answered();

    QTimer *heartbeatTimer() const { return beatTimer; }
    QTimer *watchdogTimer() const { return checkTimer; }

signals:
    // A heartbeat request is due: every reply that arrived is to be read
    // first. Behind a flood the receive queue may be full, and the system
    // would drop the answer to a request sent into it.
    void beatDue();
    // Time for a heartbeat request.
    void beat();
    // A check found no reply read since the one before: the replies that
    // arrived meanwhile are to be read now, up to a heartbeat reply if one
    // came.
    void checking();
    // No reply since the previous check; both timers are stopped.
    void silent();

private:
    void onBeat();
    void onCheck();

    bool &alive;
    QTimer *beatTimer;
    QTimer *checkTimer;
    // Runs from the first heartbeat request that is still unanswered.
    QElapsedTimer unansweredSince;
};
