#pragma once
// The heartbeat and offline watchdog of one hub: a heartbeat request every
// beat period, and a check every watchdog period that gives the device up
// when no heartbeat reply came since the check before. Both timers are
// children of the hub; tests shorten the periods.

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

    // Restarts both timers on the given periods.
    void setIntervals(int heartbeatMs, int watchdogMs);

    // A heartbeat reply came from the device.
    void answered();

    QTimer *heartbeatTimer() const { return beatTimer; }
    QTimer *watchdogTimer() const { return checkTimer; }

signals:
    // Time for a heartbeat request.
    void beat();
    // A check is about to find no reply: the replies that have arrived are
    // to be read first.
    void checking();
    // No reply since the previous check; both timers are stopped.
    void silent();

private:
    void onBeat();
    void onCheck();

    bool &alive;
    QTimer *beatTimer;
    QTimer *checkTimer;
    int heartbeatMs = HeartbeatMs;
    // Runs from the first heartbeat request that is still unanswered.
    QElapsedTimer unansweredSince;
};
