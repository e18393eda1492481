#!/usr/bin/env bash
# Sets up, builds and runs Pobbin Pummel on Debian 12.
#   ./build.sh run [game options]   install what is missing, build, start the game
#   ./build.sh test [preset]        install what is missing, build, run every test
#                                   (preset: release, the default, debug or asan)
#   ./build.sh bench                install what is missing, build, run the benchmarks
#   ./build.sh package              install what is missing, build, make the Debian package
#   ./build.sh web                  the same for the browser: build/web/ (index.html, .js, .wasm,
#                                   .data); the web toolchain is set up once under build/web-deps
#   ./build.sh web-run [port]       build the page and serve it on 127.0.0.1 (default port 8765)
#   ./build.sh web-check            build the page and check it in headless Chromium
#   ./build.sh fuzz [seconds]       build the fuzzers (clang) and run each for that long
#                                   (default 300) over its seed corpus
#   ./build.sh soak [frames]        the game plays itself from a fresh save under ASan and
#                                   UBSan, with and without drawing (default 1000000 frames)
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 libsdl2-tests
  git help2man desktop-file-utils appstream dpkg-dev file xvfb xauth
  xdotool x11-apps x11-utils matchbox-window-manager lintian)
# Only the fuzz command needs these.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  [ "${1:-}" = fuzz ] && packages+=("${fuzz_packages[@]}")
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

# The page carries the native build's generated assets; the checks compare with its program.
build_web() {
  install_missing
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target assets pobbin
  WEB_JOBS="$(nproc)" bash web/toolchain.sh build/web-deps
  build web
  ls -l build/web/index.html build/web/pobbin.js build/web/pobbin.wasm build/web/pobbin.data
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
  web)
    build_web
    ;;
  web-run)
    build_web
    exec node web/serve.mjs build/web "${1:-8765}"
    ;;
  web-check)
    build_web
    exec node --experimental-websocket web/check.mjs build/release/pobbin build/release/assets \
      build/web ${POBBIN_WEB_SHOTS:-}
    ;;
  fuzz)
    seconds="${1:-300}"
    install_missing fuzz
    build fuzz
    # Findings (crash-*, leak-*, timeout-*) land in build/fuzz/findings; each becomes a test.
    mkdir -p build/fuzz/findings
    failed=0
    for corpus in fuzz/corpus/*/; do
      name="$(basename "$corpus")"
      work="build/fuzz/corpus/$name"
      mkdir -p "$work"
      echo "fuzzing $name for $seconds s"
      if ! "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
          -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
          "$work" "$corpus" > "build/fuzz/$name.log" 2>&1; then
        tail -n 40 "build/fuzz/$name.log"
        echo "fuzz_$name found a fault; the input is in build/fuzz/findings" >&2
        failed=1
      fi
      grep -E "^stat::number_of_executed_units" "build/fuzz/$name.log" || true
    done
    exit "$failed"
    ;;
  soak)
    frames="${1:-1000000}"
    install_missing
    build asan
    failed=0
    for drawing in "" "--no-draw"; do
      data="$(mktemp -d)"
      log="build/asan/soak${drawing:+-no-draw}.log"
      what="$([ -z "$drawing" ] && echo "with drawing" || echo "without drawing")"
      echo "soak: $frames frames of the game playing itself $what"
      # Every sanitizer report stops the run with a failure; leaks of the system's libraries
      # at exit are not the game's.
      if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 \
          UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
          ./build/asan/pobbin --headless --autoplay --seed 1 --frames "$frames" \
          --data-dir "$data" $drawing > "$log" 2>&1 || grep -qE "runtime error|Sanitizer" "$log"; then
        tail -n 40 "$log"
        echo "soak $what failed; see $log" >&2
        failed=1
      fi
      rm -rf "$data"
    done
    exit "$failed"
    ;;
  *)
    echo "usage: ./build.sh run|test [preset]|bench|package|web|web-run [port]|web-check|fuzz [seconds]|soak [frames]" >&2
    exit 2
    ;;
esac
