#pragma once
// The heartbeat and offline watchdog of one hub: a heartbeat request every
// beat period, a check every watchdog period. Both timers are children of
// the hub; tests shorten the periods.
//
// The rule of a check:
//  1. It has one batch of the receive queue read first, as the socket's
//     readyRead would: a program held up in a timer's slot meets its other
//     due timers before the socket.
//  2. A heartbeat reply read since the check before keeps the switcher.
//  3. UnansweredRequestsMost requests sent since the last reply, and since a
//     batch last ended behind the queue, give it up: the answer to the older
//     had a beat period to come, and the reading has since caught up without
//     finding it. A batch that ends behind starts that count anew, as the
//     queue it read may have been full, and the system drops what comes to a
//     full queue, an answer as readily as a status.
//  4. SilentChecksMost checks in a row without a reply give it up whatever
//     the reading did: a flood that keeps the reading behind holds a
//     switcher that stopped answering no more than 25 s after its last
//     answer.

#include <QObject>

class QTimer;

class HeartbeatWatchdog : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeartbeatMs = 1000;
    static constexpr int WatchdogMs = 5000;
    // The two counts of the rule above, steps 3 and 4.
    static constexpr int UnansweredRequestsMost = 2;
    static constexpr int SilentChecksMost = 4;

    // alive is the hub's flag: set by answered(), taken back at each check.
    HeartbeatWatchdog(QObject *hub, bool &alive);

    // The periods from now on: a running timer starts its period anew, a
    // stopped one (the device given up) stays stopped.
    void setIntervals(int heartbeatMs, int watchdogMs);

    // A heartbeat reply came from the device.
    void answered();
    // A batch of the reading ended: caught up with the queue, or at its
    // bounds with datagrams still waiting.
    void batchEnded(bool caughtUp);

    QTimer *heartbeatTimer() const { return beatTimer; }
    QTimer *watchdogTimer() const { return checkTimer; }

signals:
    // Time for a heartbeat request.
    void beat();
    // A check begins: a batch of what waits in the receive queue is to be
    // read now, its end told to batchEnded().
    void checking();
    // The device is given up; both timers are stopped.
    void silent();

private:
    void onBeat();
    void onCheck();

    bool &alive;
    QTimer *beatTimer;
    QTimer *checkTimer;
    // Requests sent since the last answer and since a batch last ended
    // behind the queue.
    int unansweredRequests = 0;
    int silentChecks = 0;
};
