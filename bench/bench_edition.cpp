// Benchmarks of the 4K edition window: one face's style sheet set on a shown
// button (the yardstick), a full-status reply applied to a shown window when
// nothing changed and when it alternates, opening the window from a
// double-click in the device list, and a click on AUTO (no pressed-face wait)
// until its datagram has arrived at a stand-in switcher on 127.0.0.2:7000.
//
// The program moves itself into a private network namespace before anything
// else, since the device list broadcasts; run it as root. The status
// benchmarks report their time per reply as a multiple of the yardstick
// ("x_sheet"), so run the yardstick in the same run.

#include <QApplication>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include "benchmain.h"
#include "benchstatus.h"
#include "devicelistprobe.h"
#include "kestiv.h"
#include "programwide.h"
#include "sheetyardstick.h"
#include "loopflood.h"
#include "showsearch.h"

namespace {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));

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

// The yardstick: one face sheet on a shown button, each call a real change.
void BM_FaceSheet(benchmark::State &state)
{
    ShownWindow shown;
    SheetYardstick::measure(state, shown.window.findChild<QPushButton *>(QStringLiteral("btn_F9")));
}
BENCHMARK(BM_FaceSheet)->Unit(benchmark::kMicrosecond);

void BM_FullStatusUnchanged(benchmark::State &state)
{
    ShownWindow shown;
    const QByteArray reply = BenchStatus::steady();
    shown.window.getDate(reply);
    SheetYardstick::timeAgainst(state, [&] { shown.window.getDate(reply); });
}
BENCHMARK(BM_FullStatusUnchanged)->Unit(benchmark::kMicrosecond);

void BM_FullStatusAlternating(benchmark::State &state)
{
    ShownWindow shown;
    const QVector<QByteArray> replies = BenchStatus::alternating();
    int i = 0;
    SheetYardstick::timeAgainst(state, [&] {
        shown.window.getDate(replies[i]);
        i ^= 1;
    });
}
BENCHMARK(BM_FullStatusAlternating)->Unit(benchmark::kMicrosecond);

Kestiv *openedWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Kestiv *>(widget))
            return window;
    }
    return nullptr;
}

// From the double-click on the device's line until the window is exposed and
// the event loop has had its first turn, in which the hidden pages and the
// menu page are polished.
void BM_OpenFromDoubleClick(benchmark::State &state)
{
    showsearch list;
    list.show();
    (void)QTest::qWaitForWindowExposed(&list);
    const QString line = QStringLiteral("KX-Travix-4K: ") + switcherAddress.toString();
    for (auto _ : state) {
        state.PauseTiming();
        DeviceListProbe::feed(list, {{modelId4KEdition, QByteArrayLiteral("KX-Travix-4K"),
                                      switcherAddress.toString()}});
        QListWidgetItem *item = DeviceListProbe::lineWithText(list, line);
        if (!item) {
            state.SkipWithError("the device is not listed");
            return;
        }
        state.ResumeTiming();

        DeviceListProbe::doubleClick(list, item);
        Kestiv *window = openedWindow();
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            state.SkipWithError("no 4K window");
            return;
        }
        QCoreApplication::processEvents();

        state.PauseTiming();
        // The way back: the list closes the window and scans again, which
        // empties it; the window's deletion frees port 7000.
        emit window->ExitSignals();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFromDoubleClick)->Unit(benchmark::kMillisecond);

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

// Alternating statuses over UDP from the switcher's address, at the rate given
// (a second), for 3 s: the longest the window's event loop stood still, its
// processor share, and how much memory the flood left behind. range(1) gives
// the seconds for the memory figure (120 for the two-minute flood).
void BM_StatusFlood(benchmark::State &state)
{
    ShownWindow shown;
    for (auto _ : state) {
        const LoopFlood::Outcome outcome = LoopFlood::aim(
            BenchStatus::alternating(), switcherAddress, int(state.range(0)), double(state.range(1)));
        LoopFlood::report(state, outcome);
    }
}
BENCHMARK(BM_StatusFlood)->Args({1000, 3})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusFlood)->Args({1000, 120})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
