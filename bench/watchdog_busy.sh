#!/bin/sh
# bench_watchdog on a busy machine: busy loops on every processor for the
# whole run, as on an operator's PC that also runs an encoder and a recorder.
# Usage: watchdog_busy.sh <bench_watchdog binary> [benchmark regex] [loops a processor]
# The benchmark enters a private network namespace itself; run as root. Its
# frame log goes to /dev/null.
set -e
bench=$(realpath "$1")
filter=${2:-.}
loops=${3:-1}
busy=
for cpu in $(seq 0 $(($(nproc) - 1))); do
    for loop in $(seq "$loops"); do
        taskset -c "$cpu" sh -c 'while :; do :; done' &
        busy="$busy $!"
    done
done
trap 'kill $busy' EXIT
"$bench" --benchmark_filter="$filter" 2>/dev/null
