#!/bin/sh
# Counts full-screen flashes from frame brightness while the game's own player plays the TNT
# level, and checks that no second holds more than three (the photosensitivity limit).
#
#   tools/flash_rate.sh [BUILD_DIR] [--calm]     (BUILD_DIR defaults to build/release)
#
# A frame starts a flash when its mean brightness rises by at least RISE (0.05 of full white)
# over the frame before; the figure is the most starts within any 30 frames. Prints one line
# per seed and exits 1 when any second holds more than three. Benchmark-style: not run by CTest.
set -eu
build=${1:-build/release}
if [ $# -gt 0 ]; then shift; fi
extra="$*"
level=${LEVEL:-10}
first=${FIRST:-150}
last=${LAST:-1050}
seeds=${SEEDS:-"1 2 3"}
rise=${RISE:-0.05}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
worst=0
for seed in $seeds; do
  mkdir -p "$work/$seed/data"
  shots=""
  f=$first
  while [ "$f" -le "$last" ]; do
    shots="$shots --screenshot $f:$work/$seed/$(printf %05d "$f").png"
    f=$((f + 1))
  done
  # shellcheck disable=SC2086
  "$build/pobbin" --headless --seed "$seed" --level "$level" --autoplay --frames $((last + 1)) \
    --data-dir "$work/$seed/data" $extra $shots >/dev/null 2>&1
  # shellcheck disable=SC2046
  "$build/tools/pobbin_shots" brightness $(ls "$work/$seed"/*.png) > "$work/$seed/b.txt"
  n=$(awk -v rise="$rise" '
    { b[NR] = $2 }
    END {
      best = 0; peak = 0
      for (i = 2; i <= NR; i++) { s[i] = (b[i] - b[i - 1] >= rise); if (b[i] - b[i - 1] > peak) peak = b[i] - b[i - 1] }
      for (i = 2; i <= NR; i++) { c = 0; for (j = i; j < i + 30 && j <= NR; j++) c += s[j]; if (c > best) best = c }
      total = 0; for (i = 2; i <= NR; i++) total += s[i]
      printf "%d %d %.3f\n", best, total, peak
    }' "$work/$seed/b.txt")
  set -- $n
  echo "seed $seed: at most $1 flashes in a second, $2 in all, largest rise $3 (level $level, frames $first-$last)"
  [ "$1" -gt "$worst" ] && worst=$1
  rm -f "$work/$seed"/*.png
done
if [ "$worst" -gt 3 ]; then
  echo "flash rate: $worst a second, over the limit of 3"
  exit 1
fi
echo "flash rate: at most $worst a second (limit 3)"
