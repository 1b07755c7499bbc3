#pragma once
// The heartbeat and offline watchdog of one hub: a heartbeat request every
// beat period, a check every watchdog period. Both timers are children of
// the hub; tests shorten the periods.
//
// The rule of a check:
//  1. It has one batch of the receive queue read first, as the socket's
//     readyRead would: a program held up in a timer's slot meets its other
//     due timers before the socket. Then it reads how many datagrams the
//     system has dropped at the full queue.
//  2. A heartbeat reply read since the check before keeps the switcher.
//  3. UnansweredRequestsToGiveUp requests sent since the last heartbeat
//     reply, since a batch last ended behind the queue and since a check
//     last found datagrams dropped give it up: the answer to the older had
//     a beat period to come, and the reading has since caught up without
//     finding it. A batch that ends behind, or a check that finds new drops,
//     starts that count anew: the system drops what comes to a full queue,
//     an answer as readily as a status. A batch ends behind when it reaches
//     its size or its time slice with datagrams still waiting, those that
//     came while it read included. A queue that holds no more than a batch,
//     filled before the read, is read whole by one batch if the slice
//     lasts: nothing then ends behind, and only the drop count tells that
//     the queue was full.
//  4. SilentChecksToGiveUp checks in a row without a heartbeat reply give it
//     up whatever the reading did or found dropped: a flood that keeps the
//     reading behind or the queue full holds a switcher that stopped
//     answering no longer than SilentChecksToGiveUp + 1 watchdog periods
//     after its last answer, as the check that heard the answer came within
//     a period of it.

#include <QObject>

#include <functional>
#include <optional>

class QTimer;

class HeartbeatWatchdog : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeartbeatMs = 1000;
    static constexpr int WatchdogMs = 5000;
    // The two counts of the rule above, steps 3 and 4, that give the
    // switcher up.
    static constexpr int UnansweredRequestsToGiveUp = 2;
    static constexpr int SilentChecksToGiveUp = 4;

    // The datagrams the system has dropped at the receive queue so far;
    // none where it tells no count, and the reading then forgives no
    // request for drops.
    using DropCount = std::function<std::optional<quint32>()>;

    // alive is the hub's flag: set by answered(), taken back at each check.
    // The drop count is read now, then at each check.
    HeartbeatWatchdog(QObject *hub, bool &alive, DropCount dropCount);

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
    // Step 1's reading of the drop count, and step 3's restart on new drops.
    void readDropCount();

    bool &alive;
    const DropCount dropCount;
    QTimer *beatTimer;
    QTimer *checkTimer;
    // Requests sent since the last answer, since a batch last ended behind
    // the queue and since a check last found new drops.
    int unansweredRequests = 0;
    int silentChecks = 0;
    std::optional<quint32> dropsRead;
};
