#pragma once

#include <functional>

// The main of every window benchmark: moves the process into a private
// network namespace (the windows bind port 7000, the device list
// broadcasts), pins the time zone as the program does, makes the offscreen application with a closer for modal
// boxes, registers what `registerBenchmarks` adds, and runs the benchmarks.
// Returns the exit code.
int runWindowBenchmarks(int argc, char **argv, const std::function<void()> &registerBenchmarks = {});
