// Openings: the 4K edition window from a double-click in the device list,
// each of its settings pages' first show from its key (or from the status
// that opens it), and the first show of the strip dialogs BelmicUI and
// DravonUI and of the CulvarUI dialog. Each opening runs on a fresh window;
// one untimed opening before the loop warms the program's caches.
//
// Under valgrind each benchmark runs one iteration, and only the opening
// itself is collected, so the callgrind total is one opening's instructions:
//   valgrind --tool=callgrind --collect-atstart=no bench_opening --benchmark_filter=BM_OpenBelmicUI
// (bench/callgrind_opening.sh runs them all). The program moves itself into a
// private network namespace before anything else, since the device list
// broadcasts; run it as root.

#include <QApplication>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <functional>

#include "belmicui.h"
#include "benchmain.h"
#include "culvarui.h"
#include "devicelistprobe.h"
#include "dravonui.h"
#include "kestiv.h"
#include "audio_page.h"
#include "key_page.h"
#include "mainmenu.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "showsearch.h"
#include "statusreplybuilder.h"

namespace {

const QString switcherAddress = QStringLiteral("127.0.0.2");

// The running benchmark's state; nullptr during the warm-up opening, which
// is neither timed nor counted.
benchmark::State *counting = nullptr;

// The time and the instructions between construction and destruction are
// the benchmark's and callgrind's.
struct Collected {
    Collected()
    {
        if (!counting)
            return;
        counting->ResumeTiming();
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~Collected()
    {
        if (!counting)
            return;
        CALLGRIND_TOGGLE_COLLECT;
        counting->PauseTiming();
    }
};

// One opening per benchmark under valgrind: its total is that opening.
void oneUnderValgrind(benchmark::internal::Benchmark *b)
{
    if (RUNNING_ON_VALGRIND)
        b->Iterations(1);
}

// Until the widget is exposed and the event loop has had its turn, in which
// freshly built widgets are polished.
void waitShown(QWidget *widget)
{
    (void)QTest::qWaitForWindowExposed(widget);
    QCoreApplication::processEvents();
}

void deleteNow(QWidget *widget)
{
    widget->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs open once untimed, then once per iteration, timed and counted where
// it says so.
void measure(benchmark::State &state, const std::function<void()> &open)
{
    counting = nullptr;
    open();
    for (auto _ : state) {
        state.PauseTiming();
        counting = &state;
        open();
        counting = nullptr;
        state.ResumeTiming();
    }
}

Kestiv *openedKestiv()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Kestiv *>(widget))
            return window;
    }
    return nullptr;
}

void BM_OpenKestivFromDoubleClick(benchmark::State &state)
{
    showsearch list;
    list.show();
    (void)QTest::qWaitForWindowExposed(&list);
    const QString line = QStringLiteral("KX-Travix-4K: ") + switcherAddress;
    measure(state, [&] {
        DeviceListProbe::feed(list, {{modelId4KEdition, QByteArrayLiteral("KX-Travix-4K"), switcherAddress}});
        QListWidgetItem *item = DeviceListProbe::lineWithText(list, line);
        if (!item) {
            state.SkipWithError("the device is not listed");
            return;
        }
        Kestiv *window = nullptr;
        {
            Collected collected;
            DeviceListProbe::doubleClick(list, item);
            window = openedKestiv();
            if (window)
                waitShown(window);
        }
        if (!window) {
            state.SkipWithError("no 4K window");
            return;
        }
        // The way back: the list closes the window and scans again.
        emit window->ExitSignals();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}
BENCHMARK(BM_OpenKestivFromDoubleClick)->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);

// A shown 4K window, and how one of its pages is opened.
struct PageOpening {
    const char *key;        // clicked first; nullptr: the status alone
    int statusFlag;         // the status byte that turns the function on; 0: none
    QWidget *(*page)(Kestiv &);
};

QWidget *pipPage(Kestiv &w) { return w.pipPage; }
QWidget *popPage(Kestiv &w) { return w.popPage; }
QWidget *lumaPage(Kestiv &w) { return w.lumaKeyPage; }
QWidget *chromaPage(Kestiv &w) { return w.chromaKeyPage; }
QWidget *patternPage(Kestiv &w) { return w.patternPage; }
QWidget *audioPage(Kestiv &w) { return w.audioPage; }
QWidget *menuPage(Kestiv &w) { return w.mainMenu; }

// The function keys send their command; the page opens on the device's
// status that reports the function on. F3 opens the audio page itself, SET
// the menu page.
const PageOpening pageOpenings[] = {
    {"btn_pip", 42, pipPage},   {"btn_pop", 58, popPage},        {"btn_key1", 68, lumaPage},
    {"btn_key2", 69, chromaPage}, {nullptr, 75, patternPage},    {"btn_F3", 0, audioPage},
    {"btnSet", 0, menuPage},
};

void openPage(benchmark::State &state, const PageOpening &how)
{
    currentModelId = modelId4KEdition;
    const QByteArray functionOn = StatusReplyBuilder().setByte(how.statusFlag, 1).build();
    measure(state, [&] {
        auto *window = new Kestiv;
        window->setDeviceInfo(switcherAddress, 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        window->show();
        waitShown(window);
        window->getDate(StatusReplyBuilder().build());
        {
            Collected collected;
            if (how.key)
                QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(how.key)), Qt::LeftButton);
            if (how.statusFlag)
                window->getDate(functionOn);
            waitShown(how.page(*window));
        }
        if (!how.page(*window)->isVisible())
            state.SkipWithError("the page is not shown");
        deleteNow(window);
    });
}
BENCHMARK_CAPTURE(openPage, PIP, pageOpenings[0])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, POP, pageOpenings[1])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, LumaKey, pageOpenings[2])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, ChromaKey, pageOpenings[3])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, Pattern, pageOpenings[4])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, Audio, pageOpenings[5])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK_CAPTURE(openPage, Menu, pageOpenings[6])->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);

// As the device list opens them: built, aimed at the device, shown.
template <class Dialog>
void showDialog(benchmark::State &state)
{
    measure(state, [&] {
        Dialog *dialog = nullptr;
        {
            Collected collected;
            dialog = new Dialog(nullptr);
            dialog->setDeviceInfo(switcherAddress, 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
            dialog->show();
            waitShown(dialog);
        }
        deleteNow(dialog);
    });
}

void BM_OpenBelmicUI(benchmark::State &state) { showDialog<BelmicUI>(state); }
void BM_OpenDravonUI(benchmark::State &state) { showDialog<DravonUI>(state); }
BENCHMARK(BM_OpenBelmicUI)->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);
BENCHMARK(BM_OpenDravonUI)->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);

// The device list runs it modal; shown here, so the benchmark goes on.
void BM_OpenCulvarUI(benchmark::State &state)
{
    measure(state, [&] {
        CulvarUI *dialog = nullptr;
        {
            Collected collected;
            dialog = new CulvarUI(nullptr);
            dialog->setDeviceInfo(switcherAddress, 0xA5, 0xFF);
            dialog->show();
            waitShown(dialog);
        }
        deleteNow(dialog);
    });
}
BENCHMARK(BM_OpenCulvarUI)->Unit(benchmark::kMillisecond)->Apply(oneUnderValgrind);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, [] {
        // The frame log would flood the report; it is still written, then dropped.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtDebugMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    });
}
