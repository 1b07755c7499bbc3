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

#include <cstdio>
#include <ctime>

#include "devicelistprobe.h"
#include "kestiv.h"
#include "modalboxcloser.h"
#include "privatenetwork.h"
#include "programwide.h"
#include "showsearch.h"

namespace {

const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));

// CPU seconds one face sheet took in this run; 0 until the yardstick ran.
double sheetSeconds = 0;

// The thread's own CPU time: a loaded machine does not stretch it.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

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

// Runs body once per iteration and reports its mean CPU time as a multiple
// of the yardstick's.
template <class Body>
void timeAgainstSheet(benchmark::State &state, Body body)
{
    const double start = cpuSeconds();
    for (auto _ : state)
        body();
    const double seconds = cpuSeconds() - start;
    if (sheetSeconds > 0 && state.iterations() > 0)
        state.counters["x_sheet"] = seconds / double(state.iterations()) / sheetSeconds;
}

// The yardstick: one face sheet on a shown button, each call a real change.
void BM_FaceSheet(benchmark::State &state)
{
    ShownWindow shown;
    auto *button = shown.window.findChild<QPushButton *>(QStringLiteral("btn_F9"));
    const QString sheets[] = {QStringLiteral("QPushButton{border-image:url(:/images/4k/green/f9.png);}"),
                              QStringLiteral("QPushButton{border-image:url(:/images/4k/default/f9.png);}")};
    int i = 0;
    const double start = cpuSeconds();
    for (auto _ : state) {
        button->setStyleSheet(sheets[i]);
        i ^= 1;
    }
    const double seconds = cpuSeconds() - start;
    if (state.iterations() > 0)
        sheetSeconds = seconds / double(state.iterations());
}
BENCHMARK(BM_FaceSheet)->Unit(benchmark::kMicrosecond);

void BM_FullStatusUnchanged(benchmark::State &state)
{
    ShownWindow shown;
    const QByteArray reply = fullStatus(1, 20);
    shown.window.getDate(reply);
    timeAgainstSheet(state, [&] { shown.window.getDate(reply); });
}
BENCHMARK(BM_FullStatusUnchanged)->Unit(benchmark::kMicrosecond);

// PGM, PVW and two faders change on every reply.
void BM_FullStatusAlternating(benchmark::State &state)
{
    ShownWindow shown;
    const QByteArray replies[] = {fullStatus(1, 20), fullStatus(3, 80)};
    int i = 0;
    timeAgainstSheet(state, [&] {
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

} // namespace

int main(int argc, char **argv)
{
    QString reason;
    if (!PrivateNetwork::enter(&reason)) {
        std::fprintf(stderr, "no private network namespace: %s\n", qPrintable(reason));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing answers the windows' heartbeats: a "Device offline" warning in
    // a slow run (under valgrind, say) is closed instead of waiting forever.
    ModalBoxCloser boxCloser;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
