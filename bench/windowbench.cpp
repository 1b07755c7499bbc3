/*
 * Times clicks until their command frame arrives at a local UDP socket, and measures a window's
 * link under a flood of statuses. Window clicks and the plain button's click share one timing
 * loop. The plain one leaves its mean in a variable that later click benchmarks divide by, so it
 * has to run before them in the same process.
 */
#include "windowbench.h"

#include "benchmain.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QUdpSocket>

namespace WindowBench {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));

namespace {

// Stays 0 until the plain click has been measured, which leaves the ratio out of the reports.
double plainClickSeconds = 0;

// Waits for the frame with `code`; false when none comes within a second.
bool receive(QUdpSocket &switcher, quint8 code)
{
    QByteArray datagram(2048, '\0');
    for (;;) {
        if (!switcher.hasPendingDatagrams() && !switcher.waitForReadyRead(1000))
            return false;
        const qint64 size = switcher.readDatagram(datagram.data(), datagram.size());
        // The size check comes first because the buffer is reused: a frame of 16 bytes or fewer
        // would leave an older frame's byte at this index.
        if (size > 16 && quint8(datagram[16]) == code)
            return true;
    }
}

// Mean wall time of the timed clicks, against the plain click's when known.
double timeClicks(benchmark::State &state, const std::function<QAbstractButton *(int)> &keyOfClick,
                  quint8 code)
{
    QUdpSocket switcher;
    if (!switcher.bind(switcherAddress, 7000, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        state.SkipWithError("cannot bind 127.0.0.2:7000");
        return 0;
    }
    qint64 total = 0;
    int click = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        QAbstractButton *key = keyOfClick(click++);
        // The key is looked up before the clock starts, so the search for it stays out of the
        // total.
        clock.start();
        QTest::mouseClick(key, Qt::LeftButton);
        if (!receive(switcher, code)) {
            state.SkipWithError("no datagram");
            // A mean of 0 tells the callers there is no measurement; no ratio is formed from it.
            return 0;
        }
        total += clock.nsecsElapsed();
    }
    return state.iterations() > 0 ? double(total) * 1e-9 / double(state.iterations()) : 0;
}

} // namespace

void clickToDatagram(benchmark::State &state, const std::function<QAbstractButton *(int)> &keyOfClick,
                     quint8 code)
{
    const double seconds = timeClicks(state, keyOfClick, code);
    if (plainClickSeconds > 0 && seconds > 0)
        state.counters["x_plain"] = seconds / plainClickSeconds;
    state.counters["wall_us"] = seconds * 1e6;
}

// A button with nothing but the command behind it.
void plainClickToDatagram(benchmark::State &state)
{
    Estrin_workdata link;
    link.setMainTarget(switcherAddress.toString(), 0xA5, 0xFF);
    QPushButton button(QStringLiteral("PGM"));
    QObject::connect(&button, &QPushButton::clicked, &link, [&] { link.sendPgm(1); });
    button.show();
    (void)QTest::qWaitForWindowExposed(&button);
    plainClickSeconds = timeClicks(state, [&](int) { return &button; }, 0x80);
    state.counters["wall_us"] = plainClickSeconds * 1e6;
}

void flood(benchmark::State &state, Estrin_workdata *link)
{
    int applied = 0;
    // Counts each emission of the link's status signal while the flood runs, next to the window's
    // own handling of it.
    const QMetaObject::Connection counting =
        QObject::connect(link, &Estrin_workdata::on_signals_allData, [&applied] { ++applied; });
    for (auto _ : state) {
        const LoopFlood::Outcome outcome = LoopFlood::aim(
            BenchStatus::alternating(), switcherAddress, int(state.range(0)), double(state.range(1)));
        LoopFlood::report(state, outcome);
        state.counters["applied"] = applied;
    }
    // The link belongs to the caller and outlives this call, while the lambda refers to a local
    // counter, so the connection must go before the return.
    QObject::disconnect(counting);
}

int run(int argc, char **argv, const std::function<void()> &registerWindows)
{
    return runWindowBenchmarks(argc, argv, [&] {
        // Registered ahead of the windows' benchmarks so that its mean is known when their clicks
        // are reported.
        benchmark::RegisterBenchmark("PlainClickToDatagram", plainClickToDatagram)->Unit(benchmark::kMicrosecond);
        registerWindows();
    });
}

} // namespace WindowBench
