#!/usr/bin/env bash
# The scripts a newcomer runs first: what they answer before they start
# anything. Both run on copies in a scratch tree, with stand-ins for the
# program, the test switcher and cmake that only note that they ran, so a
# script that started something it should not leaves a note behind.
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

notes=$scratch/notes
mkdir -p "$scratch/repo/tools" "$scratch/bin" "$scratch/build/src/app" "$scratch/build/tests/support"
cp "$source_dir/tools/setup.sh" "$source_dir/tools/try-kx-travix.sh" "$scratch/repo/tools/"
for stand_in in bin/cmake build/src/app/kx-travix build/tests/support/kx-test-switcher; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "${stand_in##*/}" "$notes" > "$scratch/$stand_in"
  chmod +x "$scratch/$stand_in"
done
# Every package counts as installed, so that nothing is fetched.
printf '#!/bin/sh\necho "install ok installed"\n' > "$scratch/bin/dpkg-query"
chmod +x "$scratch/bin/dpkg-query"

# try-kx-travix.sh answers --help itself, in any place, and starts nothing.
for args in "--help" "-h" "--model 28 --help"; do
  rm -f "$notes"
  # shellcheck disable=SC2086
  out=$(bash "$scratch/repo/tools/try-kx-travix.sh" "$scratch/build" $args 2>&1)
  status=$?
  [[ $status -eq 0 ]] || fail "try-kx-travix.sh $args: exit $status"
  for option in "--model HEX" "--name TEXT" "--no-heartbeat" "--status-file FILE"; do
    [[ $out == *"$option"* ]] || fail "try-kx-travix.sh $args: no $option in the help"
  done
  [[ ! -e $notes ]] || fail "try-kx-travix.sh $args started: $(cat "$notes")"
done

# setup.sh run without a display says what it needs and builds nothing.
rm -f "$notes"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/bin:$PATH" bash "$scratch/repo/tools/setup.sh" run 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "setup.sh run without a display: exit 0"
[[ $out == *"needs a display (X11 or Wayland)"* ]] || fail "setup.sh run without a display said: $out"
[[ ! -e $notes ]] || fail "setup.sh run without a display started: $(cat "$notes")"

# With a display it builds the program alone.
rm -f "$notes"
DISPLAY=:99 PATH="$scratch/bin:$PATH" bash "$scratch/repo/tools/setup.sh" run >/dev/null 2>&1
grep -q -- "--build build .*--target kx-travix" "$notes" 2>/dev/null ||
  fail "setup.sh run built: $(cat "$notes" 2>/dev/null)"

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "scripts: all checks passed"
