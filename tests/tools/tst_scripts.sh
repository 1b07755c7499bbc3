#!/usr/bin/env bash
# The scripts a newcomer runs first: what they answer before they start
# anything. Both run on copies in a scratch tree, with stand-ins for the
# program, the test switcher and cmake that only note that they ran, so a
# script that started something it should not leaves a note behind.
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
# The stand-in switchers that started, by pid: each stays up until the
# script ends it, or this test does.
standins=$scratch/standins
trap 'kill $(cat "$standins" 2>/dev/null) 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

notes=$scratch/notes
mkdir -p "$scratch/repo/tools" "$scratch/bin" "$scratch/user" "$scratch/build/src/app" "$scratch/build/tests/support"
cp "$source_dir/tools/setup.sh" "$source_dir/tools/try-kx-travix.sh" "$scratch/repo/tools/"
cp "$source_dir/README.md" "$scratch/repo/"
touch "$scratch/build/CMakeCache.txt"
# The repository's own build folder, as the README's commands expect it.
ln -s "$scratch/build" "$scratch/repo/build"
for stand_in in bin/cmake build/src/app/kx-travix build/tests/support/kx-test-switcher; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "${stand_in##*/}" "$notes" > "$scratch/$stand_in"
  chmod +x "$scratch/$stand_in"
done
# Every package counts as installed, so that nothing is fetched.
printf '#!/bin/sh\necho "install ok installed"\n' > "$scratch/bin/dpkg-query"
chmod +x "$scratch/bin/dpkg-query"
# A user who is not root: the try script stops at its root check, after it
# has checked its arguments and the build folder, and before it starts anything.
printf '#!/bin/sh\necho 1000\n' > "$scratch/user/id"
chmod +x "$scratch/user/id"
try_as_user() { PATH="$scratch/user:$PATH" bash "$scratch/repo/tools/try-kx-travix.sh" "$@" 2>&1; }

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

# What is wrong with the command line is said before anything starts, with
# the way to the help.
for args in "--bogus" "--model" "--model zz" "--model=1ff" "--status-file $scratch/none" "--name KX extra"; do
  rm -f "$notes"
  # shellcheck disable=SC2086
  out=$(try_as_user "$scratch/build" $args)
  status=$?
  [[ $status -ne 0 ]] || fail "try-kx-travix.sh $args: exit 0"
  [[ $out == *"--help"* ]] || fail "try-kx-travix.sh $args points to no help: $out"
  [[ $out != *"needs root"* ]] || fail "try-kx-travix.sh $args took its arguments: $out"
  [[ ! -e $notes ]] || fail "try-kx-travix.sh $args started: $(cat "$notes")"
done

# A build folder that is not there is named as such, with the command that
# makes it.
out=$(try_as_user "$scratch/nosuch")
[[ $? -ne 0 ]] || fail "try-kx-travix.sh nosuch: exit 0"
[[ $out == *"$scratch/nosuch does not exist"* && $out == *"cmake -S $scratch/repo -B $scratch/nosuch && cmake --build $scratch/nosuch"* ]] ||
  fail "try-kx-travix.sh nosuch said: $out"
[[ ! -e $notes ]] || fail "try-kx-travix.sh nosuch started: $(cat "$notes")"

# A model id given where the build folder goes, its --model forgotten, gets
# the command with --model; a folder of that name is still a build folder.
for args in "28" "0x27 --name KX-Studio"; do
  rm -f "$notes"
  # shellcheck disable=SC2086
  out=$(cd "$scratch" && try_as_user $args)
  [[ $? -ne 0 ]] || fail "try-kx-travix.sh $args: exit 0"
  [[ $out == *"no build folder '${args%% *}'"* && $out == *"try-kx-travix.sh --model $args" ]] ||
    fail "try-kx-travix.sh $args said: $out"
  [[ ! -e $notes ]] || fail "try-kx-travix.sh $args started: $(cat "$notes")"
done
mkdir -p "$scratch/28"
touch "$scratch/28/CMakeCache.txt"
out=$(cd "$scratch" && try_as_user 28)
[[ $out == *"$scratch/28/src/app/kx-travix not found"* ]] || fail "try-kx-travix.sh 28, a build folder, said: $out"

# The advice to use sudo repeats the command line as given.
out=$(cd "$scratch/repo" && PATH="$scratch/user:$PATH" bash tools/try-kx-travix.sh 2>&1)
[[ $out == *"(try: sudo -E tools/try-kx-travix.sh)" ]] || fail "try-kx-travix.sh as a user said: $out"
out=$(try_as_user "$scratch/build" --model 28)
[[ $out == *"(try: sudo -E $scratch/repo/tools/try-kx-travix.sh $scratch/build --model 28)" ]] ||
  fail "try-kx-travix.sh build --model 28 as a user said: $out"

# Run as root, with stand-ins for ip (it makes no namespace; "ip netns exec"
# runs the command here), the switcher (it stays up until the script ends it),
# ss (it shows the switcher's UDP port 7000 once the switcher has started)
# and the program, the script says what the list will show for the model and
# name given, and starts the switcher with them, then the program.
mkdir -p "$scratch/root" "$scratch/rootbuild/src/app" "$scratch/rootbuild/tests/support"
touch "$scratch/rootbuild/CMakeCache.txt"
printf '#!/bin/sh\necho 0\n' > "$scratch/root/id"
printf '#!/bin/sh\n[ "$1 $2" = "netns exec" ] || exit 0\nshift 3\nexec "$@"\n' > "$scratch/root/ip"
# STANDIN_SWITCHER=dead: it ends at once; STANDIN_SS=deaf: its port never
# shows, and each poll takes a second and is noted.
polls=$scratch/polls
cat > "$scratch/rootbuild/tests/support/kx-test-switcher" <<STANDIN
#!/bin/sh
[ "\${STANDIN_SWITCHER:-}" = dead ] && { echo "kx-test-switcher: cannot bind" >&2; exit 1; }
echo "kx-test-switcher \$*" >> "$notes"
echo \$\$ >> "$standins"
exec sleep infinity </dev/null >/dev/null 2>&1
STANDIN
cat > "$scratch/root/ss" <<STANDIN
#!/bin/sh
[ "\$*" = "-Hnul sport = :7000" ] || exit 1
[ "\${STANDIN_SS:-}" = deaf ] && { echo poll >> "$polls"; sleep 1; exit 0; }
grep -q kx-test-switcher "$notes" 2>/dev/null && echo "UNCONN 0 0 0.0.0.0:7000 0.0.0.0:*"
exit 0
STANDIN
cp "$scratch/build/src/app/kx-travix" "$scratch/rootbuild/src/app/"
chmod +x "$scratch/root/id" "$scratch/root/ip" "$scratch/root/ss" "$scratch/rootbuild/tests/support/kx-test-switcher"
# The script ends the switcher it started before it ends itself. One it left
# running is ended here, so that the next run is judged on its own.
switchers_left() {
  local pid
  for pid in $(cat "$standins" 2>/dev/null); do
    kill "$pid" 2>/dev/null && echo "$pid"
  done
  : > "$standins"
}
long_name=KX$(printf 'a%.0s' {1..38})-4K
while IFS='|' read -r args expected; do
  rm -f "$notes"
  # shellcheck disable=SC2086
  out=$(DISPLAY=:99 PATH="$scratch/root:$PATH" bash "$scratch/repo/tools/try-kx-travix.sh" "$scratch/rootbuild" $args 2>&1)
  status=$?
  [[ $status -eq 0 ]] || fail "try-kx-travix.sh $args as root: exit $status: $out"
  [[ $out == *"Starting kx-travix on 10.77.0.1: $expected"* ]] || fail "try-kx-travix.sh $args said: $out"
  [[ $(cat "$notes" 2>/dev/null) == "kx-test-switcher $args"$'\n'"kx-travix " ]] ||
    fail "try-kx-travix.sh $args started: $(cat "$notes" 2>/dev/null)"
  [[ -z $(switchers_left) ]] || fail "try-kx-travix.sh $args left its switcher running"
done <<EOF
|its list should show "KX-Travix-4K: 10.77.0.2"; a double-click on it opens its window.
--model 28|its list should show "KX-Travix-Kel: 10.77.0.2"; a double-click on it opens its window.
--model=0x27 --name KX-Studio|its list should show "KX-Travix-Kel: 10.77.0.2"; a double-click on it opens its window.
--name Studio-KX|its list stays empty: it lists a switcher only when its name, up to the first '-', contains "KX", and the name "Studio-KX" has "Studio" there.
--model 28 --name=-KX|its list stays empty: it lists a switcher only when its name, up to the first '-', contains "KX", and the name "-KX" has nothing there.
--model 33 --name KXpro-5|its list should show "KXpro: 10.77.0.2"; a double-click on it opens nothing: only the 4K edition (model 69) and the Kel edition (28, 27) have a window in this version.
--model 21 --name $long_name|its list should show "KX$(printf 'a%.0s' {1..30}): 10.77.0.2"; a double-click on it opens nothing
EOF

# A switcher that ends at once, or never listens on UDP port 7000, is said to
# have done so, and the program is not started. The wait for the port is
# kept in time: it says "after 10 s" no sooner, and with polls of a second
# each it has polled ten times at most, however busy the machine.
while IFS='|' read -r setting expected; do
  rm -f "$notes" "$polls"
  started=$(date +%s%N)
  out=$(env "$setting" DISPLAY=:99 PATH="$scratch/root:$PATH" bash "$scratch/repo/tools/try-kx-travix.sh" "$scratch/rootbuild" 2>&1)
  status=$?
  waited_ms=$((($(date +%s%N) - started) / 1000000))
  [[ $status -ne 0 ]] || fail "try-kx-travix.sh with $setting: exit 0"
  [[ $out == *"$expected"* ]] || fail "try-kx-travix.sh with $setting said: $out"
  [[ $(cat "$notes" 2>/dev/null) != *kx-travix\ * ]] || fail "try-kx-travix.sh with $setting started the program"
  [[ -z $(switchers_left) ]] || fail "try-kx-travix.sh with $setting left its switcher running"
  if [[ $setting == STANDIN_SS=deaf ]]; then
    ((waited_ms >= 10000)) || fail "try-kx-travix.sh with $setting gave up after $waited_ms ms"
    poll_count=$(wc -l < "$polls")
    ((poll_count <= 10)) || fail "try-kx-travix.sh with $setting polled $poll_count times in its 10 s"
  fi
done <<EOF
STANDIN_SWITCHER=dead|the test switcher did not start
STANDIN_SS=deaf|the test switcher is not listening on UDP port 7000 after 10 s, so kx-travix was not started
EOF

# Every try command the README shows is taken as it stands (run as a user,
# it gets as far as the root check, or answers its help).
readme_commands=$(grep -E '^    (QT_LOGGING_RULES=[^ ]+ )?tools/try-kx-travix\.sh' "$scratch/repo/README.md" | sed 's/#.*//')
[[ -n $readme_commands ]] || fail "the README shows no try command"
while read -r command; do
  [[ -n $command ]] || continue
  rm -f "$notes"
  out=$(cd "$scratch/repo" && PATH="$scratch/user:$PATH" eval "$command" 2>&1)
  [[ $out == *"needs root"* || $out == *"--status-file FILE"* ]] || fail "README's $command said: $out"
  [[ ! -e $notes ]] || fail "README's $command started: $(cat "$notes")"
done <<< "$readme_commands"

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
