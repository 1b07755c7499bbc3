#pragma once
// The main of the window benchmarks: into a private network namespace first
// (the windows and the device list send), the time zone as the program pins
// it at start-up, an offscreen application, and a closer for the message
// boxes nobody is there to answer; then the benchmarks asked for.
int runWindowBenchmarks(int argc, char **argv);
