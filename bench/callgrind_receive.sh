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
for log in true false; do
    unshare --net sh -c 'ip link set lo up && exec valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$1/$2.cg" "$3" --benchmark_filter="^BM_ReadQueuedStatuses<$2>/1000/"' \
        sh "$out" "$log" "$bench" >/dev/null 2>"$out/$log.log" || { cat "$out/$log.log"; exit 1; }
    total=$(grep '^summary:' "$out/$log.cg" | cut -d' ' -f2)
    echo "frame log $log: $total instructions, $((total / 1001)) a datagram"
done
