// Benchmarks of the direct-link windows Hollin and Ivrel (see windowbench.h).
// Ivrel has no PVW row: its PGM clicks alternate between its two inputs.
// The program moves itself into a private network namespace; run it as root.

#include "hollin.h"
#include "ivrel.h"
#include "windowbench.h"

int main(int argc, char **argv)
{
    return WindowBench::run(argc, argv, [] {
        WindowBench::registerStatusBenchmarks<Hollin>("Hollin", "btn_f1");
        WindowBench::registerClickBenchmark<Hollin>("Hollin", "btn_pgm_1", "btn_pgm_2");
        WindowBench::registerStatusBenchmarks<Ivrel>("Ivrel", "btn_set");
        WindowBench::registerClickBenchmark<Ivrel>("Ivrel", "tbtn_in1", "tbtn_in2");
    });
}
