#!/bin/sh
# The ten-second status floods of bench_hubmodel on one processor that a busy
# loop shares, as on an operator's PC that also runs an encoder and a
# recorder: the window gets about half of that processor.
# Usage: flood_sharing_cpu.sh <bench_hubmodel binary> [processor number]
# The benchmark enters a private network namespace itself; run as root.
set -e
bench=$(realpath "$1")
cpu=${2:-1}
taskset -c "$cpu" sh -c 'while :; do :; done' &
busy=$!
trap 'kill "$busy"' EXIT
taskset -c "$cpu" "$bench" --benchmark_filter='StatusFlood<.*>/[0-9]+/10/'
