#include "benchmain.h"

#include "modalboxcloser.h"
#include "builtplugins.h"
#include "privatenetwork.h"
#include "timezonepin.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

int runWindowBenchmarks(int argc, char **argv, const std::function<void()> &registerBenchmarks)
{
    QString reason;
    if (!PrivateNetwork::enter(&reason)) {
        std::fprintf(stderr, "no private network namespace: %s\n", qPrintable(reason));
        return 1;
    }
    // The time zone as the program pins it at start-up.
    pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's plugins, as they sit beside it.
    useBuiltPlugins();
    // Nothing answers the windows' heartbeats: a "Device offline" warning in
    // a slow run (under valgrind, say) is closed instead of waiting forever.
    ModalBoxCloser boxCloser({QStringLiteral("Device offline")});
    if (registerBenchmarks)
        registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
