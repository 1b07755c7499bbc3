/*
 * Keeps the longest gap between ticks of a repeating timer, and when it ended.
 */
#include "loopstallmeter.h"

#include <algorithm>

LoopStallMeter::LoopStallMeter(int intervalMs)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopStallMeter::tick);
}

void LoopStallMeter::start()
{
    m_longestNs = 0;
    m_longestEndNs = 0;
    m_clock.start();
    // The first gap counts from the start, so a stall before the first tick shows too.
    m_lastNs = 0;
    m_timer.start();
}

void LoopStallMeter::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    if (now - m_lastNs > m_longestNs) {
        m_longestNs = now - m_lastNs;
        m_longestEndNs = now;
    }
    m_lastNs = now;
}
