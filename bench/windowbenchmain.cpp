#include "windowbenchmain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "modalboxcloser.h"
#include "privatenetwork.h"
#include "timezonepin.h"

int runWindowBenchmarks(int argc, char **argv)
{
    QString reason;
    if (!PrivateNetwork::enter(&reason)) {
        std::fprintf(stderr, "no private network namespace: %s\n", qPrintable(reason));
        return 1;
    }
    pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A "Device offline" warning (a window nobody answers, or a slow run under
    // valgrind) is closed instead of waiting forever.
    ModalBoxCloser boxCloser;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
