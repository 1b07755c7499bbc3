// The watchdog of a shown 4K edition window through a flood of full statuses
// from the switcher's address (a thread of this program sends them), with
// the switcher, kx-test-switcher, in a process of its own on 127.0.0.2:7000:
// - BM_HeldUpInAFlood/<statuses a second>/<holds>: the program is held up
//   again and again for 1 to 8 s, at random moments (seeded), while the
//   switcher answers every heartbeat. Each "Device offline" is a false one:
//   counted after a hold, and in the free running before one.
// - BM_SilentSwitcherInAFlood/<statuses a second>/<rounds>: the switcher
//   answers a while, then stops (SIGSTOP): how long after the last answer
//   read, and after the stop, the window gives it up.
// - BM_FloodedWindow/<from>/<datagrams a second>/<seconds>: the window runs
//   free through a flood, the switcher answering every heartbeat; from 0,
//   the switcher's address (full statuses), or 1, a stranger's, 127.0.0.4
//   (junk: statuses, heartbeat replies and garbage that the link drops,
//   sent in batches by JunkBlast); 0 a second is as fast as it can. Counters: the
//   longest stall of the event loop, and each "Device offline", a false one.
// The frame log is on, as an operator has it: run with stderr to /dev/null.
// The program moves itself into a private network namespace before anything
// else; run it as root. bench/watchdog_busy.sh runs it with a busy loop on
// every processor.

#include "benchmain.h"
#include "benchstatus.h"
#include "estrin_workdata.h"
#include "everyprocessor.h"
#include "heartbeatwatchdog.h"
#include "junkblast.h"
#include "kestiv.h"
#include "loopstallmeter.h"
#include "onlyfun.h"
#include "programwide.h"
#include "statusflood.h"
#include "switcheroutput.h"
#include "testswitcher.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <signal.h>

namespace {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));
const QHostAddress strangerAddress(QStringLiteral("127.0.0.4"));
constexpr double floodSeconds = 24 * 3600; // ended with the benchmark

// kx-test-switcher on 127.0.0.2, ended with the benchmark.
struct SwitcherProcess
{
    SwitcherProcess()
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(TestSwitcher::programPath(), {QStringLiteral("--bind"), switcherAddress.toString()});
        listening = SwitcherOutput(&process).waitUntilListening();
        allowEveryProcessor(pid_t(process.processId()));
    }
    ~SwitcherProcess()
    {
        send(SIGCONT);
        process.kill();
        process.waitForFinished();
    }
    void send(int signalNumber) const { ::kill(pid_t(process.processId()), signalNumber); }

    QProcess process;
    bool listening = false;
};

// The window an operator opened on the switcher, and what its watchdog did,
// on one clock.
struct WatchedWindow
{
    explicit WatchedWindow(const QElapsedTimer &clock)
    {
        currentModelId = modelId4KEdition;
        window.setDeviceInfo(switcherAddress.toString(), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::silent, [this, &clock] {
            givenUp = true;
            givenUpMs = clock.elapsed();
        });
        QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, [this] { ++checks; });
        QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, [this, &clock] {
            ++answers;
            lastAnswerMs = clock.elapsed();
        });
    }
    Kestiv window;
    bool givenUp = false;
    int checks = 0;
    int answers = 0;
    qint64 lastAnswerMs = -1;
    qint64 givenUpMs = -1;
};

bool startFlood(benchmark::State &state, const SwitcherProcess &switcher, StatusFlood &flood)
{
    if (!switcher.listening) {
        state.SkipWithError("kx-test-switcher does not listen on 127.0.0.2:7000");
        return false;
    }
    if (state.range(0) > 0)
        flood.start();
    return true;
}

void BM_HeldUpInAFlood(benchmark::State &state)
{
    const int perSecond = int(state.range(0));
    const int holds = int(state.range(1));
    SwitcherProcess switcher;
    StatusFlood flood(BenchStatus::random(1000), switcherAddress, QHostAddress::LocalHost, perSecond,
                      floodSeconds);
    std::mt19937 rng(uint32_t(2050 + perSecond));
    std::uniform_int_distribution<int> lead(500, 3000), hold(1000, 8000);
    int offlineAfterHold = 0, offlineUnheld = 0, answers = 0;
    double heldSeconds = 0;
    QElapsedTimer wall;
    for (auto _ : state) {
        if (!startFlood(state, switcher, flood))
            return;
        wall.start();
        auto watched = std::make_unique<WatchedWindow>(wall);
        for (int i = 0; i < holds; ++i) {
            QTest::qWait(lead(rng));
            if (watched->givenUp) {
                ++offlineUnheld;
                answers += watched->answers;
                watched = std::make_unique<WatchedWindow>(wall);
            }
            const int holdMs = hold(rng);
            QThread::msleep(ulong(holdMs));
            heldSeconds += holdMs / 1000.0;
            // The check that came due during the hold, and the next.
            const int checksAtHold = watched->checks;
            (void)QTest::qWaitFor([&] { return watched->givenUp || watched->checks >= checksAtHold + 2; }, 60000);
            if (watched->givenUp) {
                ++offlineAfterHold;
                answers += watched->answers;
                watched = std::make_unique<WatchedWindow>(wall);
            }
        }
        answers += watched->answers;
    }
    state.counters["holds"] = holds;
    state.counters["held_s"] = heldSeconds;
    state.counters["offline_after_hold"] = offlineAfterHold;
    state.counters["offline_unheld"] = offlineUnheld;
    state.counters["answers_read"] = answers;
    state.counters["sent_per_s"] = flood.sent() / (wall.elapsed() / 1000.0);
}
BENCHMARK(BM_HeldUpInAFlood)->Args({5000, 32})->Args({20000, 32})->Iterations(1)->Unit(benchmark::kSecond);

void BM_SilentSwitcherInAFlood(benchmark::State &state)
{
    const int perSecond = int(state.range(0));
    const int rounds = int(state.range(1));
    SwitcherProcess switcher;
    StatusFlood flood(BenchStatus::random(1000), switcherAddress, QHostAddress::LocalHost, perSecond,
                      floodSeconds);
    std::mt19937 rng(uint32_t(4650 + perSecond));
    std::uniform_int_distribution<int> answering(2000, 6000);
    double sinceAnswerMin = 1e9, sinceAnswerMax = 0, sinceStopMax = 0;
    int givenUp = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        if (!startFlood(state, switcher, flood))
            return;
        for (int i = 0; i < rounds; ++i) {
            WatchedWindow watched(clock);
            QTest::qWait(answering(rng));
            switcher.send(SIGSTOP);
            const qint64 stoppedMs = clock.elapsed();
            (void)QTest::qWaitFor([&] { return watched.givenUp; }, 30000);
            if (watched.givenUp && watched.answers > 0) {
                ++givenUp;
                const double sinceAnswer = (watched.givenUpMs - watched.lastAnswerMs) / 1000.0;
                sinceAnswerMin = std::min(sinceAnswerMin, sinceAnswer);
                sinceAnswerMax = std::max(sinceAnswerMax, sinceAnswer);
                sinceStopMax = std::max(sinceStopMax, (watched.givenUpMs - stoppedMs) / 1000.0);
            }
            switcher.send(SIGCONT);
        }
    }
    state.counters["rounds"] = rounds;
    state.counters["given_up"] = givenUp;
    state.counters["after_last_answer_min_s"] = sinceAnswerMin;
    state.counters["after_last_answer_max_s"] = sinceAnswerMax;
    state.counters["after_stop_max_s"] = sinceStopMax;
}
BENCHMARK(BM_SilentSwitcherInAFlood)
    ->Args({0, 8})
    ->Args({5000, 8})
    ->Args({20000, 8})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// What a stranger sends: nothing the link passes on.
QVector<QByteArray> junk()
{
    QByteArray garbage(153, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 37 + 11);
    return {TestSwitcher::statusReply(), TestSwitcher::heartbeatReply(), garbage};
}

void BM_FloodedWindow(benchmark::State &state)
{
    const bool fromStranger = state.range(0) == 1;
    const int perSecond = int(state.range(1));
    const int seconds = int(state.range(2));
    SwitcherProcess switcher;
    StatusFlood statuses(BenchStatus::random(1000), switcherAddress, QHostAddress::LocalHost,
                         perSecond, floodSeconds);
    JunkBlast junkFlood(junk(), strangerAddress, QHostAddress::LocalHost, perSecond);
    int offline = 0, answers = 0;
    qint64 longestStallMs = 0, longestStallEndMs = 0;
    QElapsedTimer wall;
    for (auto _ : state) {
        if (!switcher.listening) {
            state.SkipWithError("kx-test-switcher does not listen on 127.0.0.2:7000");
            return;
        }
        if (fromStranger)
            junkFlood.start();
        else
            statuses.start();
        wall.start();
        auto watched = std::make_unique<WatchedWindow>(wall);
        LoopStallMeter meter;
        qint64 meterStartMs = wall.elapsed();
        const auto noteStall = [&] {
            if (meter.longestGapMs() <= longestStallMs)
                return;
            longestStallMs = meter.longestGapMs();
            longestStallEndMs = meterStartMs + meter.longestGapEndMs();
        };
        meter.start();
        while (wall.elapsed() < seconds * 1000LL) {
            QTest::qWait(100);
            if (!watched->givenUp)
                continue;
            // A new window takes the place of the one given up; its opening
            // is no stall of the flood's.
            ++offline;
            answers += watched->answers;
            noteStall();
            watched = std::make_unique<WatchedWindow>(wall);
            meterStartMs = wall.elapsed();
            meter.start();
        }
        noteStall();
        answers += watched->answers;
    }
    const qint64 sent = fromStranger ? junkFlood.sent() : statuses.sent();
    state.counters["seconds"] = seconds;
    state.counters["longest_stall_ms"] = double(longestStallMs);
    state.counters["longest_stall_end_s"] = double(longestStallEndMs) / 1000.0;
    state.counters["false_offline"] = offline;
    state.counters["answers_read"] = answers;
    state.counters["sent_per_s"] = double(sent) / (wall.elapsed() / 1000.0);
}
BENCHMARK(BM_FloodedWindow)
    ->Args({0, 20000, 20})
    ->Args({0, 100000, 60})
    ->Args({1, 300000, 20})
    ->Args({1, 0, 40})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
