/*
 * Measures the mean processor time of one style sheet change, keeps it for the whole process, and
 * expresses later benchmarks as multiples of it.
 */
#include "sheetyardstick.h"

#include <QString>
#include <QWidget>

#include <ctime>

double SheetYardstick::sheetSeconds = 0;

double SheetYardstick::cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void SheetYardstick::measure(benchmark::State &state, QWidget *button)
{
    const QString sheets[] = {QStringLiteral("QPushButton{border-image:url(:/images/4k/green/f9.png);}"),
                              QStringLiteral("QPushButton{border-image:url(:/images/4k/default/f9.png);}")};
    int i = 0;
    const double start = cpuSeconds();
    for (auto _ : state) {
        button->setStyleSheet(sheets[i]);
        // Switches between 0 and 1, so each iteration sets a sheet different from the last.
        i ^= 1;
    }
    if (state.iterations() > 0)
        sheetSeconds = (cpuSeconds() - start) / double(state.iterations());
}

void SheetYardstick::report(benchmark::State &state, double seconds)
{
    // Without a yardstick the counter is left out. With a 100 µs yardstick, 2 ms over 10
    // iterations gives 2.
    if (sheetSeconds > 0 && state.iterations() > 0)
        state.counters["x_sheet"] = seconds / double(state.iterations()) / sheetSeconds;
}
