#pragma once

#include <benchmark/benchmark.h>

class QWidget;

// The yardstick every status benchmark is read against: one style sheet that
// really changes on a shown button. Figures are reported as multiples of it
// ("x_sheet"), measured in the same run, so a slower or busier machine moves
// both alike.
class SheetYardstick
{
public:
    // The thread's own CPU time: a loaded machine does not stretch it.
    static double cpuSeconds();

    // Times alternating face sheets on `button` (shown) and remembers the
    // mean as the yardstick of this run.
    static void measure(benchmark::State &state, QWidget *button);

    // Runs body once per iteration and reports its mean CPU time against the
    // yardstick. Run the yardstick's benchmark first in the same run.
    template <class Body>
    static void timeAgainst(benchmark::State &state, Body body)
    {
        const double start = cpuSeconds();
        for (auto _ : state)
            body();
        report(state, cpuSeconds() - start);
    }

    static double seconds() { return sheetSeconds; }

private:
    static void report(benchmark::State &state, double seconds);
    static double sheetSeconds;
};
