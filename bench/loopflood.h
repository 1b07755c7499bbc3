#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QVector>

namespace benchmark {
class State;
}

// A status flood (StatusFlood) aimed at this (the GUI) thread's port 7000,
// and what it did to the thread's event loop, which keeps turning for
// `drainMs` after the last datagram so that the window can catch up.
namespace LoopFlood {

struct Outcome
{
    int sent = 0;
    qint64 longestStallMs = 0;
    long memoryGrowthKb = 0;
    // This thread's processor time while the flood ran, in percent of the
    // flood's wall time.
    double cpuPercent = 0;
};

Outcome aim(const QVector<QByteArray> &datagrams, const QHostAddress &from, int perSecond,
            double seconds, int drainMs = 500);

// The counters every flood benchmark shows: sent, stall_ms, cpu_pct and
// grown_MB.
void report(benchmark::State &state, const Outcome &outcome);

} // namespace LoopFlood
