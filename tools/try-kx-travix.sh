#!/usr/bin/env bash
# Shows KX-Travix at work without a switcher: two private network namespaces
# joined by a virtual Ethernet pair, the test switcher in one (10.77.0.2) and
# the program in the other (10.77.0.1). The program's discovery broadcasts
# stay inside the pair. Everything is removed again when the program ends.
#
# usage (as root, from a desktop session):
#   tools/try-kx-travix.sh [BUILD_DIR] [SWITCHER_OPTIONS...]
# BUILD_DIR defaults to the repository's build folder. Every other argument
# goes to the test switcher:
#   --model HEX         model id reported in discovery (default 69, the 4K
#                       edition; 28 or 27 for the Kel edition)
#   --name TEXT         device name reported in discovery (default
#                       KX-Travix-4K). The list shows a switcher only when
#                       its name, up to the first '-', contains "KX"; it
#                       shows the two editions under their own labels,
#                       whatever their name
#   --no-heartbeat      do not answer heartbeat requests (the window reports
#                       "Device offline" and goes back to the list)
#   --status-file FILE  raw full-status datagram to start from
# The script says what the list will show for the model and name given; a
# double-click on a 4K or Kel edition opens its window, and SEARCH scans again.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
# The command line as given, for the advice to run it again with sudo.
again=$(printf ' %q' "$0" "$@")
die() { echo "try-kx-travix: $*" >&2; exit 1; }

build=$repo/build
if [[ $# -gt 0 && $1 != -* ]]; then
  # A model id with its --model forgotten is no build folder.
  if [[ ! -d $1 && $1 =~ ^(0[xX])?[0-9a-fA-F]{1,2}$ ]]; then
    die "there is no build folder '$1'; to try model $1, name it with --model: $0 --model$(printf ' %q' "$@")"
  fi
  build=$1
  shift
fi
build=$(realpath -m "$build")
program=$build/src/app/kx-travix
switcher=$build/tests/support/kx-test-switcher

# Help is answered here, before anything is started: the switcher runs only
# inside its namespace.
for argument in "$@"; do
  if [[ $argument == -h || $argument == --help ]]; then
    sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'
    exit 0
  fi
done

# The switcher's options are checked here too: a wrong one would otherwise
# end the switcher only after the namespaces were made.
wrong() { die "$* (see: $0 --help)"; }
check_value() {
  local option=$1 value=$2
  case $option in
    --model) [[ $value =~ ^(0[xX])?[0-9a-fA-F]{1,2}$ ]] || wrong "--model takes a model id in hexadecimal, not '$value'" ;;
    --status-file) [[ -f $value && -r $value ]] || wrong "--status-file: cannot read '$value'" ;;
  esac
}
# The model and name the switcher reports, as it takes them (the last one given).
model=69
name=KX-Travix-4K
take_value() {
  check_value "$1" "$2"
  case $1 in
    --model) model=${2#0[xX]} ;;
    --name) name=$2 ;;
  esac
}
arguments=("$@")
for ((i = 0; i < ${#arguments[@]}; i++)); do
  argument=${arguments[i]}
  case $argument in
    --no-heartbeat) ;;
    --model=* | --name=* | --status-file=*) take_value "${argument%%=*}" "${argument#*=}" ;;
    --model | --name | --status-file)
      ((i + 1 < ${#arguments[@]})) || wrong "$argument needs a value"
      i=$((i + 1))
      take_value "$argument" "${arguments[i]}"
      ;;
    *) wrong "unknown option '$argument'" ;;
  esac
done

# What the device list makes of that model and name: it keeps the name up to
# its first '-' (at most 32 bytes of it) and lists the switcher only when that
# part contains "KX"; the two editions go under their own labels.
brand=${name%%-*}
if [[ $brand != *KX* ]]; then
  there=${brand:+\"$brand\"}
  expected="its list stays empty: it lists a switcher only when its name, up to the first '-', contains \"KX\", and the name \"$name\" has ${there:-nothing} there."
else
  case $((16#$model)) in
    $((0x69))) label=KX-Travix-4K opens="a double-click on it opens its window." ;;
    $((0x28)) | $((0x27))) label=KX-Travix-Kel opens="a double-click on it opens its window." ;;
    *)
      label=$(LC_ALL=C; printf '%s' "${brand:0:32}")
      opens="a double-click on it opens nothing: only the 4K edition (model 69) and the Kel edition (28, 27) have a window in this version."
      ;;
  esac
  expected="its list should show \"$label: 10.77.0.2\"; $opens"
fi

configure() { echo "cmake -S $repo -B $1 && cmake --build $1 --target kx-travix kx-test-switcher"; }
[[ -d $build ]] || die "the build folder $build does not exist; build it with: $(configure "$build")"
[[ -f $build/CMakeCache.txt ]] ||
  die "$build is no build folder (it has no CMakeCache.txt); name one, or make one with: $(configure "$repo/build")"
for binary in "$program" "$switcher"; do
  [[ -x $binary ]] ||
    die "$binary not found: build it first (cmake --build $build --target kx-travix kx-test-switcher)"
done
[[ $(id -u) -eq 0 ]] || die "needs root to create network namespaces (try: sudo -E$again)"
[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] ||
  die "the program opens a window and needs a display (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set"
for tool in ip ss; do
  command -v $tool >/dev/null || die "the $tool tool (iproute2) is missing"
done

pc_ns=kxtry-$$-pc
sw_ns=kxtry-$$-sw
pc_dev=kxtry$$p
sw_dev=kxtry$$s
switcher_pid=
runtime=

cleanup() {
  if [[ -n $switcher_pid ]]; then
    kill "$switcher_pid" 2>/dev/null || true
    wait "$switcher_pid" 2>/dev/null || true
  fi
  # Deleting the namespaces deletes the veth pair with them.
  ip netns del "$pc_ns" 2>/dev/null || true
  ip netns del "$sw_ns" 2>/dev/null || true
  [[ -z $runtime ]] || rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

ip netns add "$pc_ns"
ip netns add "$sw_ns"
# Both ends are created straight inside their namespaces; this machine's own
# network never sees them.
ip link add "$pc_dev" netns "$pc_ns" type veth peer name "$sw_dev" netns "$sw_ns"
ip -n "$pc_ns" addr add 10.77.0.1/24 brd + dev "$pc_dev"
ip -n "$sw_ns" addr add 10.77.0.2/24 brd + dev "$sw_dev"
for side in "$pc_ns:$pc_dev" "$sw_ns:$sw_dev"; do
  ip -n "${side%%:*}" link set "${side#*:}" up
  ip -n "${side%%:*}" link set lo up
done

echo "Test switcher on 10.77.0.2${*:+ with $*}; every frame it receives is printed below,"
echo "its name first (\"PGM 2\", \"CUT\"), then its bytes."
ip netns exec "$sw_ns" "$switcher" "$@" &
switcher_pid=$!
# The program scans once as it starts: the switcher must be listening by then,
# or the list stays empty until SEARCH. A switcher that cannot start ends at
# once, with its reason on stderr. The wait is kept against the clock, not
# counted in polls: on a busy machine a poll of ss takes longer than its pause.
listen_deadline=$(($(date +%s%N) + 10 * 1000000000))
until [[ -n $(ip netns exec "$sw_ns" ss -Hnul 'sport = :7000') ]]; do
  kill -0 "$switcher_pid" 2>/dev/null || die "the test switcher did not start"
  (($(date +%s%N) < listen_deadline)) ||
    die "the test switcher is not listening on UDP port 7000 after 10 s, so kx-travix was not started"
  sleep 0.1
done

# Qt wants a runtime folder of its own user; a root shell often has none (a
# Wayland session's folder is kept: its socket lies there).
if [[ -z ${XDG_RUNTIME_DIR:-} || ( ! -O $XDG_RUNTIME_DIR && -z ${WAYLAND_DISPLAY:-} ) ]]; then
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/kx-travix-runtime.XXXXXX")
  export XDG_RUNTIME_DIR=$runtime
fi

echo "Starting kx-travix on 10.77.0.1: $expected"
status=0
ip netns exec "$pc_ns" "$program" || status=$?
exit "$status"
