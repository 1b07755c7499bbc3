#!/bin/sh
# Instructions of each opening of bench_opening, one callgrind run each,
# three at a time.
# Usage: callgrind_opening.sh <bench_opening binary> [benchmark regex]
# Run as root inside `unshare --net`.
set -e
bench=$(realpath "$1")
filter=${2:-.}
out=$(mktemp -d)
"$bench" --benchmark_list_tests=true 2>/dev/null | grep -E "$filter" > "$out/names"
xargs -P3 -I NAME sh -c '
    n=$(echo NAME | tr / _)
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$1/$n.cg" \
        "$2" --benchmark_filter="^NAME(/iterations:1)?\$" >/dev/null 2>"$1/$n.log" || { cat "$1/$n.log"; exit 1; }
' sh "$out" "$bench" < "$out/names"
while read -r name; do
    printf '%-32s %s\n' "$name" "$(grep '^summary:' "$out/$(echo "$name" | tr / _).cg" | cut -d' ' -f2)"
done < "$out/names"
rm -rf "$out"
