// Benchmarks of the windows that read their statuses through the hub: the six
// hub model windows, the Kel edition window and, for the same yardstick and
// flood in one run, the 4K edition window. For each: a full-status reply
// applied to a shown window when nothing changed and when it alternates, and
// floods of random statuses over UDP from the switcher's address, with a
// stand-in switcher on 127.0.0.2:7000 that answers the heartbeats.
//
// The program moves itself into a private network namespace before anything
// else; run it as root. The status benchmarks report their time per reply as
// a multiple of the yardstick ("x_sheet"), so run BM_FaceSheet in the same
// run (it comes first).
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include "benchstatus.h"
#include "dravon_new.h"
#include "estrin.h"
#include "garvik.h"
#include "kestiv.h"
#include "lornak.h"
#include "mavrel.h"
#include "nolvix.h"
#include "onlyfun.h"
#include "orvane.h"
#include "programwide.h"
#include "sheetyardstick.h"
#include "loopflood.h"
#include "testswitcher.h"
#include "benchmain.h"

namespace {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));

// The model each window is opened for (one that leads to it in the device list).
template <class Window> constexpr int modelOf();
template <> constexpr int modelOf<Kestiv>() { return modelId4KEdition; }
template <> constexpr int modelOf<Dravon_NEW>() { return 0x27; }
template <> constexpr int modelOf<Lornak>() { return 0x60; }
template <> constexpr int modelOf<Nolvix>() { return 0x61; }
template <> constexpr int modelOf<Orvane>() { return 0x72; }
template <> constexpr int modelOf<Mavrel>() { return 0x64; }
template <> constexpr int modelOf<Estrin>() { return 0x60; }
template <> constexpr int modelOf<Garvik>() { return 0x53; }

template <class Window>
struct ShownWindow {
    ShownWindow()
    {
        currentModelId = modelOf<Window>();
        window.setDeviceInfo(switcherAddress.toString(), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    Window window;
};

// The yardstick: one face sheet on a shown button, each call a real change.
void BM_FaceSheet(benchmark::State &state)
{
    ShownWindow<Kestiv> shown;
    SheetYardstick::measure(state, shown.window.findChild<QPushButton *>(QStringLiteral("btn_F9")));
}
BENCHMARK(BM_FaceSheet)->Unit(benchmark::kMicrosecond);

template <class Window>
void BM_FullStatusUnchanged(benchmark::State &state)
{
    ShownWindow<Window> shown;
    const QByteArray reply = BenchStatus::steady();
    shown.window.getDate(reply);
    SheetYardstick::timeAgainst(state, [&] { shown.window.getDate(reply); });
}

template <class Window>
void BM_FullStatusAlternating(benchmark::State &state)
{
    ShownWindow<Window> shown;
    const QVector<QByteArray> replies = BenchStatus::alternating();
    int i = 0;
    SheetYardstick::timeAgainst(state, [&] {
        shown.window.getDate(replies[i]);
        i ^= 1;
    });
}

// Random statuses at range(0) a second for range(1) seconds, with the
// switcher answering every heartbeat: the longest the event loop stood still,
// this thread's processor share while the flood ran, the statuses applied of
// those sent, whether the window gave the live switcher up as offline, whether
// a second after the flood it had applied the last status sent (no backlog
// left), and the memory the flood left. bench/flood_sharing_cpu.sh runs these
// on one processor shared with a busy loop.
template <class Window>
void BM_StatusFlood(benchmark::State &state)
{
    TestSwitcher switcher(switcherAddress);
    if (!switcher.isBound()) {
        state.SkipWithError("cannot bind 127.0.0.2:7000");
        return;
    }
    const int perSecond = int(state.range(0));
    const QVector<QByteArray> statuses = BenchStatus::random(perSecond * int(state.range(1)));
    ShownWindow<Window> shown;
    // The answer to the window's request for the full state comes first.
    QTest::qWait(200);
    int applied = 0;
    QByteArray lastApplied;
    bool offline = false;
    QObject::connect(shown.window.hub, &onlyFun::getDateSignals, [&](const QByteArray &by) {
        ++applied;
        lastApplied = by;
    });
    QObject::connect(&shown.window, &HubWindow::ExitSignals, [&offline] { offline = true; });
    for (auto _ : state) {
        const LoopFlood::Outcome outcome =
            LoopFlood::aim(statuses, switcherAddress, perSecond, double(state.range(1)), 1000);
        LoopFlood::report(state, outcome);
        state.counters["applied"] = applied;
        state.counters["offline"] = offline ? 1 : 0;
        state.counters["caught_up"] = lastApplied == statuses.last() ? 1 : 0;
    }
}

#define KX_WINDOW_BENCHMARKS(Window)                                                              \
    BENCHMARK_TEMPLATE(BM_FullStatusUnchanged, Window)->Unit(benchmark::kMicrosecond);            \
    BENCHMARK_TEMPLATE(BM_FullStatusAlternating, Window)->Unit(benchmark::kMicrosecond);          \
    BENCHMARK_TEMPLATE(BM_StatusFlood, Window)->Args({1000, 10})->Iterations(1)->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_StatusFlood, Window)->Args({5000, 10})->Iterations(1)->Unit(benchmark::kMillisecond); \
    BENCHMARK_TEMPLATE(BM_StatusFlood, Window)->Args({1000, 120})->Iterations(1)->Unit(benchmark::kMillisecond)

KX_WINDOW_BENCHMARKS(Kestiv);
KX_WINDOW_BENCHMARKS(Dravon_NEW);
KX_WINDOW_BENCHMARKS(Lornak);
KX_WINDOW_BENCHMARKS(Mavrel);
KX_WINDOW_BENCHMARKS(Nolvix);
KX_WINDOW_BENCHMARKS(Orvane);
KX_WINDOW_BENCHMARKS(Estrin);
KX_WINDOW_BENCHMARKS(Garvik);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
