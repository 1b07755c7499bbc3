#include "loopflood.h"

#include "loopstallmeter.h"
#include "residentmemory.h"
#include "statusflood.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

namespace LoopFlood {

Outcome aim(const QVector<QByteArray> &datagrams, const QHostAddress &from, int perSecond,
            double seconds, int drainMs)
{
    const long before = residentKilobytes();
    LoopStallMeter meter;
    StatusFlood flood(datagrams, from, QHostAddress::LocalHost, perSecond, seconds);
    // The loop sleeps while nothing is pending, as the program's does: one
    // that spun would count its spinning in the processor share. The flood's
    // end and then the drain's deadline wake it to stop.
    QEventLoop loop;
    QObject::connect(&flood, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    meter.start();
    wall.start();
    const qint64 cpuBefore = threadCpuNs();
    flood.start();
    loop.exec();
    const double cpuPercent = 100.0 * double(threadCpuNs() - cpuBefore) / double(wall.nsecsElapsed());
    QTimer::singleShot(drainMs, &loop, &QEventLoop::quit);
    loop.exec();
    meter.stop();
    flood.wait();
    return {flood.sent(), meter.longestGapMs(), residentKilobytes() - before, cpuPercent};
}

void report(benchmark::State &state, const Outcome &outcome)
{
    state.counters["sent"] = outcome.sent;
    state.counters["stall_ms"] = double(outcome.longestStallMs);
    state.counters["cpu_pct"] = outcome.cpuPercent;
    state.counters["grown_MB"] = double(outcome.memoryGrowthKb) / 1024.0;
}

} // namespace LoopFlood
