// The link's hot paths: one command out, one full status in, a burst of
// replies read from the socket, one status block read. CUT frames go to
// 127.0.0.2 only (loopback). The reading benchmark binds port 7000: run it
// inside a private network namespace with loopback up.

#include "estrin_workdata.h"
#include "statusframe.h"

#include <QCoreApplication>
#include <QUdpSocket>
#include <benchmark/benchmark.h>

namespace {
// The send path logs every frame; the log sink is not what is measured.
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
    qInstallMessageHandler(silence);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
