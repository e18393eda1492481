#!/usr/bin/env bash
# The browser page's figures: its download compressed, the first frame after load and a
# level's frame time in headless Chromium pinned to two cores.
#   bench/web.sh [PAGE_DIR]     PAGE_DIR defaults to build/web (./build.sh web makes it)
# Builds nothing. Missing a target is reported, never an error.
set -uo pipefail
cd "$(dirname "$0")/.."
page="${1:-build/web}"
max_download_mib=15   # index.html, pobbin.js, .wasm and .data, gzip -9
max_first_frame_ms=2000

if [ ! -f "$page/pobbin.wasm" ]; then
  echo "web.sh: no page in '$page' (build it first: ./build.sh web)" >&2
  exit 2
fi

total=0
for f in index.html pobbin.js pobbin.wasm pobbin.data; do
  raw=$(stat -c %s "$page/$f")
  gz=$(gzip -9c "$page/$f" | wc -c)
  total=$((total + gz))
  printf '%-12s %9d bytes, %9d compressed\n' "$f" "$raw" "$gz"
done
download_mib=$(awk -v b="$total" 'BEGIN { printf "%.2f", b / 1048576 }')
echo "download: $download_mib MiB compressed"

# Chromium and its helpers on two cores, as a modest phone has for a page.
out=$(taskset -c 0,1 node --experimental-websocket web/bench.mjs "$page" 10 2>&1)
echo "$out"
first=$(sed -n 's/^first frame after load: \([0-9]*\) ms.*/\1/p' <<<"$out")

verdict() {
  if [[ "$2" =~ ^[0-9.]+$ ]] && awk -v v="$2" -v l="$3" 'BEGIN { exit !(v < l) }'; then
    echo "target met:    $1 = $2 (limit < $3)"
  else
    echo "target MISSED: $1 = ${2:-no figure} (limit < $3)"
  fi
}
verdict "download_mib" "$download_mib" "$max_download_mib"
verdict "first_frame_ms" "$first" "$max_first_frame_ms"
