#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Measures how long the event loop stands still: a short repeating timer
// notes the longest gap between two of its turns. Anything that keeps the
// loop from timers (a read loop that never yields, a long reply) shows here;
// a loop asleep for want of events still wakes for the timer, so idling does
// not.
class LoopStallMeter : public QObject
{
public:
    explicit LoopStallMeter(int intervalMs = 5);

    void start();
    void stop() { m_timer.stop(); }
    qint64 longestGapMs() const { return m_longestNs / 1000000; }
    // When the longest gap ended, from start().
    qint64 longestGapEndMs() const { return m_longestEndNs / 1000000; }

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestEndNs = 0;
};
