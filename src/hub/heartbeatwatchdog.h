#pragma once
// The heartbeat and offline watchdog of one hub: a heartbeat request every
// beat period and a check every watchdog period. A check first has a slice
// of what waits in the receive queue read, as the socket's readyRead would
// (a program held up in a timer's slot meets its other due timers before the
// socket). It keeps the switcher when a heartbeat reply was read since the
// check before. Otherwise it gives the switcher up only for a silence it
// could have heard: two requests had gone out since the last answer and
// since a slice, that one included, last ended behind the queue. A queue
// read behind may have been full, and the system drops what comes to a
// full queue, an answer as readily as a status. A flood that keeps the
// reading behind holds a switcher that stopped answering no longer than
// SilentChecksMost checks. Both timers are children of the hub; tests
// shorten the periods.

#include <QObject>

class QTimer;

class HeartbeatWatchdog : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeartbeatMs = 1000;
    static constexpr int WatchdogMs = 5000;
    // Checks in a row without an answer after which the switcher is given
    // up whatever the reading did: at most 25 s after its last answer.
    static constexpr int SilentChecksMost = 4;

    // alive is the hub's flag: set by answered(), taken back at each check.
    HeartbeatWatchdog(QObject *hub, bool &alive);

    // The periods from now on: a running timer starts its period anew, a
    // stopped one (the device given up) stays stopped.
    void setIntervals(int heartbeatMs, int watchdogMs);

    // A heartbeat reply came from the device.
    void answered();
    // A slice of the reading ended at the queue's end, or at its bounds
    // with datagrams still waiting.
    void sliceEnded(bool queueEmptied);

    QTimer *heartbeatTimer() const { return beatTimer; }
    QTimer *watchdogTimer() const { return checkTimer; }

signals:
    // Time for a heartbeat request.
    void beat();
    // A check begins: a slice of what waits in the receive queue is to be
    // read now, its end told to sliceEnded().
    void checking();
    // The device is given up; both timers are stopped.
    void silent();

private:
    void onBeat();
    void onCheck();

    bool &alive;
    QTimer *beatTimer;
    QTimer *checkTimer;
    // Requests sent since the last answer and since a slice last ended
    // behind the queue.
    int unansweredRequests = 0;
    int silentChecks = 0;
};
