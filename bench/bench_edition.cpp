// Benchmarks of the 4K edition window: applying one full-status reply to a
// shown window, and a click on AUTO (no pressed-face wait) until its datagram
// has left the socket and arrived at a stand-in switcher on 127.0.0.2:7000.
// Run it inside a private network namespace with loopback up.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include "kestiv.h"
#include "programwide.h"

namespace {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));

// A full status: A5 6C, length, A5 FF, board byte, nine zeros, 0x0A 0x00,
// the fields, sum, AE.
QByteArray fullStatus(quint8 pgm, quint8 level)
{
    QByteArray frame(153, '\0');
    frame[0] = char(0xA5);
    frame[1] = char(0x6C);
    frame[2] = char(frame.size() & 0xFF);
    frame[3] = char(frame.size() >> 8);
    frame[4] = char(0xA5);
    frame[5] = char(0xFF);
    frame[6] = 0x01;
    frame[16] = 0x0A;
    frame[18] = char(pgm);
    frame[19] = char(pgm % 4 + 1);
    frame[23] = char(level);
    frame[26] = char(level);
    frame[29] = 4;
    frame[30] = 40;
    for (int g = 0; g < 10; ++g)
        frame[31 + g] = char(transitionPatternRange[g].lo + 1 + (level & 1));
    quint16 sum = 0;
    for (int i = 0; i < frame.size() - 3; ++i)
        sum += quint8(frame[i]);
    frame[frame.size() - 3] = char(sum & 0xFF);
    frame[frame.size() - 2] = char(sum >> 8);
    frame[frame.size() - 1] = char(0xAE);
    return frame;
}

struct ShownWindow {
    ShownWindow()
    {
        currentModelId = modelId4KEdition;
        window.setDeviceInfo(switcherAddress.toString(), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    Kestiv window;
};

void BM_ApplyFullStatus(benchmark::State &state)
{
    ShownWindow shown;
    const QByteArray replies[] = {fullStatus(1, 20), fullStatus(3, 80)};
    int i = 0;
    for (auto _ : state) {
        shown.window.getDate(replies[i]);
        i ^= 1;
    }
}
BENCHMARK(BM_ApplyFullStatus)->Unit(benchmark::kMicrosecond);

void BM_AutoClickToDatagram(benchmark::State &state)
{
    QUdpSocket switcher;
    if (!switcher.bind(switcherAddress, 7000, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        state.SkipWithError("cannot bind 127.0.0.2:7000");
        return;
    }
    ShownWindow shown;
    auto *autoKey = shown.window.findChild<QPushButton *>(QStringLiteral("btn_auto"));
    QByteArray datagram(2048, '\0');
    for (auto _ : state) {
        QTest::mouseClick(autoKey, Qt::LeftButton);
        // Heartbeats may come in between; wait for the AUTO frame itself.
        for (;;) {
            if (!switcher.hasPendingDatagrams() && !switcher.waitForReadyRead(1000)) {
                state.SkipWithError("no datagram");
                return;
            }
            const qint64 size = switcher.readDatagram(datagram.data(), datagram.size());
            if (size > 16 && quint8(datagram[16]) == 0x84)
                break;
        }
    }
}
BENCHMARK(BM_AutoClickToDatagram)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
