#!/bin/sh
# Instructions a datagram read from the command socket, with the frame log on
# and off: bench_link reads 1000 queued full statuses and the heartbeat reply
# behind them once under callgrind, only the read collected.
# Usage: callgrind_receive.sh <bench_link binary>
# Run as root; each run enters a private network namespace of its own.
set -e
bench=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The lines go to a silent handler, then to Qt's own, which writes them to
# standard error (here /dev/null).
run() {
    unshare --net sh -c 'ip link set lo up && exec valgrind --tool=callgrind --collect-atstart=no \
        --log-file="$1/$2.log" --callgrind-out-file="$1/$2.cg" "$3" \
        --benchmark_filter="^BM_ReadQueuedStatuses<$4>/1000/"' \
        sh "$out" "$1" "$bench" "$2" >/dev/null 2>&1 || { cat "$out/$1.log"; exit 1; }
    total=$(grep '^summary:' "$out/$1.cg" | cut -d' ' -f2)
    echo "$3: $total instructions, $((total / 1001)) a datagram"
}
run on true "frame log on"
run off false "frame log off"
KX_BENCH_QT_LOG_HANDLER=1 run qt true "frame log on, Qt's handler to /dev/null"
