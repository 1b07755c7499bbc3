// The link's hot paths: one command out, one full status in, a burst of
// replies read from the socket, statuses read from a full queue with the
// frame log on and off, the drop count a check reads, one status block
// read. CUT frames go to 127.0.0.2 only (loopback). The reading benchmarks
// bind port 7000: run them inside a private network namespace with loopback
// up.
//
// Under callgrind (bench/callgrind_receive.sh) only the reading of the queue
// is collected, so the total over the datagrams read is the reading's cost:
//   valgrind --tool=callgrind --collect-atstart=no bench_link
//       --benchmark_filter='BM_ReadQueuedStatuses<true>/1000$'

#include "estrin_workdata.h"
#include "statusframe.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUdpSocket>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <ctime>

namespace {
// The send path logs every frame; the log sink is not what is measured
// (unless main is told to keep Qt's own).
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

QByteArray fullStatus()
{
    QByteArray d(153, '\0');
    const uint8_t head[] = {0xA5, 0x6C, 153, 0, 0xA5, 0xFF, 0x01};
    for (int i = 0; i < int(sizeof head); ++i)
        d[i] = char(head[i]);
    d[16] = 0x0A;
    d[18] = 2;
    d[47] = 0x01;
    d[48] = 0x2C;
    d[145] = 0x12;
    d[149] = char(0x93);
    d[152] = char(0xAE);
    return d;
}

void BM_SendCut(benchmark::State &state)
{
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    for (auto _ : state)
        link.sendCut();
}
BENCHMARK(BM_SendCut);

void BM_DispatchFullStatus(benchmark::State &state)
{
    Estrin_workdata link;
    int pgm = 0;
    QObject::connect(&link, &Estrin_workdata::on_signals_allData,
                     [&pgm](const QByteArray &by) { pgm = StatusFrame(by).pgm(); });
    const QByteArray datagram = fullStatus();
    for (auto _ : state) {
        link.handleReply(datagram);
        benchmark::DoNotOptimize(pgm);
    }
}
BENCHMARK(BM_DispatchFullStatus);

QByteArray heartbeatReply()
{
    QByteArray d(20, '\0');
    const uint8_t head[] = {0xA5, 0x6C, 20, 0, 0xA5, 0xFF, 0x01};
    for (int i = 0; i < int(sizeof head); ++i)
        d[i] = char(head[i]);
    d[16] = 0x06;
    d[17] = char(0xC5);
    d[18] = 0x02;
    d[19] = char(0xAE);
    return d;
}

// 64 heartbeat replies from the main board, read, checked for their sender
// and dispatched; one iteration is one burst.
void BM_ReceiveReplyBurst(benchmark::State &state)
{
    constexpr int burst = 64;
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    link.setStreamBoardTarget(QStringLiteral("0.0.0.0"), 0, 0);
    int heard = 0;
    QObject::connect(&link, &Estrin_workdata::on_signals_heartData, [&heard] { ++heard; });
    QUdpSocket board;
    if (!board.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0)) {
        state.SkipWithError("cannot bind 127.0.0.2 (loopback down?)");
        return;
    }
    const QByteArray reply = heartbeatReply();
    const QHostAddress to(QStringLiteral("127.0.0.1"));
    for (auto _ : state) {
        heard = 0;
        for (int i = 0; i < burst; ++i)
            board.writeDatagram(reply, to, 7000);
        while (heard < burst)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_ReceiveReplyBurst);

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The frame log on or off for one benchmark; on, the lines reach the
// message handler (the silent one below), as they reach an operator's.
struct FrameLogSwitch
{
    explicit FrameLogSwitch(bool on)
    {
        QLoggingCategory::setFilterRules(on ? QStringLiteral("kx.link.debug=true")
                                            : QStringLiteral("kx.link.debug=false"));
    }
    ~FrameLogSwitch() { QLoggingCategory::setFilterRules(QString()); }
};

// state.range(0) full statuses from the main board wait in the link's
// receive queue, as they do behind a hold in a flood; one iteration reads
// them all, batch after batch, each in a turn of the event loop. Counters: instructions
// are callgrind's; here the time and processor time a datagram, and the
// whole read's processor time.
template <bool logOn>
void BM_ReadQueuedStatuses(benchmark::State &state)
{
    const int queued = int(state.range(0));
    const FrameLogSwitch log(logOn);
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    link.setStreamBoardTarget(QStringLiteral("0.0.0.0"), 0, 0);
    int applied = 0, heard = 0;
    QObject::connect(&link, &Estrin_workdata::on_signals_allData, [&applied] { ++applied; });
    QObject::connect(&link, &Estrin_workdata::on_signals_heartData, [&heard] { ++heard; });
    QUdpSocket board;
    if (!board.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0)) {
        state.SkipWithError("cannot bind 127.0.0.2 (loopback down?)");
        return;
    }
    const QByteArray status = fullStatus();
    const QByteArray heartbeat = heartbeatReply();
    const QHostAddress to(QStringLiteral("127.0.0.1"));
    qint64 cpuNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < queued; ++i)
            board.writeDatagram(status, to, 7000);
        // Behind them, the mark that every one found room: the queue drops
        // only what comes once it is full.
        board.writeDatagram(heartbeat, to, 7000);
        applied = heard = 0;
        state.ResumeTiming();
        const qint64 cpuBefore = threadCpuNs();
        CALLGRIND_TOGGLE_COLLECT;
        while (heard == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        CALLGRIND_TOGGLE_COLLECT;
        cpuNs += threadCpuNs() - cpuBefore;
        if (applied == 0 || heard != 1) {
            state.SkipWithError("the receive queue holds fewer statuses (rmem_max?)");
            return;
        }
    }
    const double datagrams = double(state.iterations()) * queued;
    state.SetItemsProcessed(int64_t(datagrams));
    state.counters["cpu_ns_per_datagram"] = double(cpuNs) / datagrams;
    state.counters["cpu_ms_per_read"] = double(cpuNs) / 1e6 / double(state.iterations());
    state.counters["statuses_applied_per_read"] = double(applied);
}
// Under valgrind one read is the whole run.
void oneReadUnderValgrind(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
    if (RUNNING_ON_VALGRIND)
        b->Iterations(1);
}
BENCHMARK_TEMPLATE(BM_ReadQueuedStatuses, true)->Apply(oneReadUnderValgrind);
BENCHMARK_TEMPLATE(BM_ReadQueuedStatuses, false)->Apply(oneReadUnderValgrind);

// What a watchdog check adds to its batch: one reading of how many
// datagrams the system dropped at the command socket's full queue.
void BM_ReadReceiveQueueDrops(benchmark::State &state)
{
    Estrin_workdata link;
    if (!link.receiveQueueDrops()) {
        state.SkipWithError("this system tells no drop count");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(link.receiveQueueDrops());
}
BENCHMARK(BM_ReadReceiveQueueDrops);

void BM_DecodeStatusBlock(benchmark::State &state)
{
    const QByteArray datagram = fullStatus();
    for (auto _ : state) {
        const StatusFrame status(datagram);
        const auto trailer = status.trailer();
        benchmark::DoNotOptimize(status.isFullStatus());
        benchmark::DoNotOptimize(status.pipHPosition());
        benchmark::DoNotOptimize(trailer->rtmpRate);
    }
}
BENCHMARK(BM_DecodeStatusBlock);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // KX_BENCH_QT_LOG_HANDLER=1 keeps Qt's own handler, which writes each
    // line to standard error, as an operator's program does.
    if (qEnvironmentVariableIntValue("KX_BENCH_QT_LOG_HANDLER") != 1)
        qInstallMessageHandler(silence);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
