#!/usr/bin/env bash
# Sets up, builds and runs Pobbin Pummel on Debian 12.
#   ./build.sh run [game options]   install what is missing, build, start the game
#   ./build.sh test [preset]        install what is missing, build, run every test
#                                   (preset: release, the default, debug or asan)
#   ./build.sh bench                install what is missing, build, run the benchmarks
#   ./build.sh package              install what is missing, build, make the Debian package
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 libsdl2-tests
  git help2man desktop-file-utils appstream dpkg-dev file xvfb xauth
  xdotool x11-apps x11-utils matchbox-window-manager lintian)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

cmd="${1:-run}"
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    install_missing
    build release
    exec ./build/release/pobbin "$@"
    ;;
  test)
    preset="${1:-release}"
    install_missing
    build "$preset"
    ctest --preset "$preset" -j "$(nproc)"
    ;;
  bench)
    install_missing
    build release
    exec bash bench/run.sh "$@"
    ;;
  package)
    install_missing
    build release
    (cd build/release && cpack)
    ls build/release/pobbin_*.deb
    ;;
  *)
    echo "usage: ./build.sh run|test [preset]|bench|package" >&2
    exit 2
    ;;
esac
