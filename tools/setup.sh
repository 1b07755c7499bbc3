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

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j "$(nproc)"
}

case "$mode" in
  run)
    install_missing
    build build -DCMAKE_BUILD_TYPE=Release
    exec ./build/src/app/kx-travix
    ;;
  test)
    install_missing
    # Sanitized, lightly optimised and without debug info: quick to build.
    build build-test -DKX_SANITIZE=ON -DKX_WERROR=ON -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O1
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
