#include "loopflood.h"

#include "loopstallmeter.h"
#include "residentmemory.h"
#include "statusflood.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

namespace {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void turnLoop(const std::function<bool()> &until)
{
    while (!until())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

namespace LoopFlood {

Outcome aim(const QVector<QByteArray> &datagrams, const QHostAddress &from, int perSecond,
            double seconds, int drainMs)
{
    const long before = residentKilobytes();
    LoopStallMeter meter;
    StatusFlood flood(datagrams, from, QHostAddress::LocalHost, perSecond, seconds);
    QElapsedTimer wall;
    meter.start();
    wall.start();
    const qint64 cpuBefore = threadCpuNs();
    flood.start();
    turnLoop([&] { return flood.isFinished(); });
    const double cpuPercent = 100.0 * double(threadCpuNs() - cpuBefore) / double(wall.nsecsElapsed());
    QElapsedTimer drain;
    drain.start();
    turnLoop([&] { return drain.elapsed() >= drainMs; });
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
