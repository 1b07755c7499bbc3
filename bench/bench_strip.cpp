// Benchmarks of the strip dialogs BelmicUI and DravonUI and of the Culvar
// dialog, which reads no status and so has only its click (see
// windowbench.h). The program moves itself into a private network
// namespace; run it as root.

#include "belmicui.h"
#include "culvarui.h"
#include "dravonui.h"
#include "windowbench.h"

int main(int argc, char **argv)
{
    return WindowBench::run(argc, argv, [] {
        WindowBench::registerStatusBenchmarks<BelmicUI>("BelmicUI", "btn_f2");
        WindowBench::registerClickBenchmark<BelmicUI>("BelmicUI", "btn_pgm_1", "btn_pgm_2");
        WindowBench::registerStatusBenchmarks<DravonUI>("DravonUI", "btn_f2");
        WindowBench::registerClickBenchmark<DravonUI>("DravonUI", "btn_pgm_1", "btn_pgm_2");
        WindowBench::registerClickBenchmark<CulvarUI>("CulvarUI", "btnSource1", "btnSource2");
    });
}
