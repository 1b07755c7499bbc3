#pragma once
// The benchmarks of a window that owns its command link (the direct-link
// windows and the strip dialogs), registered by window under "<name>/...":
// the yardstick on one of its shown keys, a full status applied unchanged and
// alternating, a click on a bus key until its datagram has reached a stand-in
// switcher on 127.0.0.2:7000, and a flood of alternating statuses over UDP.
// A plain button that sends through a link of its own is the click's
// yardstick. Run each window's yardstick in the same run as its figures.

#include "benchstatus.h"
#include "estrin_workdata.h"
#include "sheetyardstick.h"
#include "loopflood.h"

#include <QAbstractButton>
#include <QHostAddress>
#include <QString>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace WindowBench {

extern const QHostAddress switcherAddress;

// Aims a window at the switcher; the strip dialogs and the direct windows
// also take a second board, the Culvar dialog only the main one.
template <class W>
auto aim(W &window, int) -> decltype(window.setDeviceInfo(QString(), 0, 0, QString(), 0, 0), void())
{
    window.setDeviceInfo(switcherAddress.toString(), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
}
template <class W>
void aim(W &window, long)
{
    window.setDeviceInfo(switcherAddress.toString(), 0xA5, 0xFF);
}

template <class W>
struct Shown
{
    Shown()
    {
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        aim(window, 0);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QAbstractButton *key(const char *name) const
    {
        return window.template findChild<QAbstractButton *>(QLatin1String(name));
    }
    W window;
};

// Clicks `key` and waits until a frame with `code` has arrived; heartbeats
// or polls in between are skipped. Reports the time against a plain
// button's click, when that ran first in the same run.
void clickToDatagram(benchmark::State &state, const std::function<QAbstractButton *(int)> &keyOfClick,
                     quint8 code);
void plainClickToDatagram(benchmark::State &state);

// Floods the window's link and reports what was sent, how many of them the
// window applied, its longest stall, its processor share and the memory the
// flood left.
void flood(benchmark::State &state, Estrin_workdata *link);

// "<name>/FaceSheet", "<name>/FullStatusUnchanged", "<name>/FullStatusAlternating",
// "<name>/StatusFlood/1000/3" and ".../1000/120" for a window that reads status.
template <class W>
void registerStatusBenchmarks(const std::string &name, const char *yardstickKey)
{
    benchmark::RegisterBenchmark((name + "/FaceSheet").c_str(), [yardstickKey](benchmark::State &state) {
        Shown<W> shown;
        SheetYardstick::measure(state, shown.key(yardstickKey));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/FullStatusUnchanged").c_str(), [](benchmark::State &state) {
        Shown<W> shown;
        const QByteArray reply = BenchStatus::steady();
        emit shown.window.link()->on_signals_allData(reply);
        SheetYardstick::timeAgainst(state, [&] { emit shown.window.link()->on_signals_allData(reply); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/FullStatusAlternating").c_str(), [](benchmark::State &state) {
        Shown<W> shown;
        const QVector<QByteArray> replies = BenchStatus::alternating();
        int i = 0;
        SheetYardstick::timeAgainst(state, [&] {
            emit shown.window.link()->on_signals_allData(replies[i]);
            i ^= 1;
        });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/StatusFlood").c_str(), [](benchmark::State &state) {
        Shown<W> shown;
        flood(state, shown.window.link());
    })->Args({1000, 3})->Args({1000, 120})->Iterations(1)->Unit(benchmark::kMillisecond);
}

// "<name>/PgmClickToDatagram": clicks alternate between two PGM keys, so
// every click changes the faces.
template <class W>
void registerClickBenchmark(const std::string &name, const char *firstKey, const char *secondKey)
{
    benchmark::RegisterBenchmark((name + "/PgmClickToDatagram").c_str(), [=](benchmark::State &state) {
        auto shown = std::make_unique<Shown<W>>();
        clickToDatagram(state, [&](int click) { return shown->key(click % 2 ? secondKey : firstKey); }, 0x80);
    })->Unit(benchmark::kMicrosecond);
}

// Enters a private network namespace, runs the registered benchmarks and the
// plain click's ("PlainClickToDatagram", first) and returns the exit code.
int run(int argc, char **argv, const std::function<void()> &registerWindows);

} // namespace WindowBench
