#!/usr/bin/env bash
# Sets up a Debian machine for KX-Travix and then either starts the program
# ("run") or builds and runs every test ("test"). Safe to run again: it only
# installs what is missing and rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
packages=(cmake make g++ qtbase5-dev qttools5-dev-tools libbenchmark-dev iproute2 util-linux)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# build DIR TARGET CMAKE_OPTIONS...
build() {
  local dir=$1 target=$2
  shift 2
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j "$(nproc)" --target "$target"
}

need_display() {
  [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && return
  echo "setup.sh run: kx-travix opens a window and needs a display (X11 or Wayland)," >&2
  echo "but neither DISPLAY nor WAYLAND_DISPLAY is set. Run it from a desktop session;" >&2
  echo "'bash tools/setup.sh test' builds and runs every test without a display." >&2
  exit 1
}

# Qt wants a runtime folder of its own user; a root shell often has none (a
# Wayland session's folder is kept: its socket lies there).
runtime_dir() {
  [[ -n ${XDG_RUNTIME_DIR:-} && ( -O $XDG_RUNTIME_DIR || -n ${WAYLAND_DISPLAY:-} ) ]] && return
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kx-travix-runtime.XXXXXX")
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
}

case "$mode" in
  run)
    need_display
    install_missing
    # The program alone: the tests and benchmarks are the test command's.
    build build kx-travix -DCMAKE_BUILD_TYPE=Release
    runtime_dir
    ./build/src/app/kx-travix
    ;;
  test)
    install_missing
    # Sanitized, lightly optimised and without debug info: quick to build.
    build build-test all -DKX_SANITIZE=ON -DKX_WERROR=ON -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O1
    # The program broadcasts discovery frames on every interface it sees, so the
    # suite runs in a network namespace of its own with only loopback up.
    exec unshare --net bash -c \
      'ip link set lo up && export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen &&
       ctest --test-dir build-test --output-on-failure -j "$(nproc)"'
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
