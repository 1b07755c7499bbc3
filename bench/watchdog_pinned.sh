#!/bin/sh
# bench_watchdog on a program that cannot keep up with its flood: the
# benchmark, and so the window, pinned to processor 0 beside seven busy loops
# pinned there; the flood's thread and the switcher's process run on every
# processor, as another machine would.
# Usage: watchdog_pinned.sh <bench_watchdog binary> [benchmark regex] [loops]
# The benchmark enters a private network namespace itself; run as root. Its
# frame log goes to /dev/null.
set -e
bench=$(realpath "$1")
filter=${2:-.}
loops=${3:-7}
busy=
for loop in $(seq "$loops"); do
    taskset -c 0 sh -c 'while :; do :; done' &
    busy="$busy $!"
done
trap 'kill $busy' EXIT
taskset -c 0 "$bench" --benchmark_filter="$filter" 2>/dev/null
