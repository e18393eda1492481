#!/usr/bin/env bash
# Runs every benchmark against a built program and prints the figures and the targets.
#   bench/run.sh [PROGRAM]     PROGRAM defaults to build/release/pobbin
# Builds nothing. Settings from the environment:
#   RUNS=5               alternating runs per testsprite2 comparison
#   TESTSPRITE=...       SDL's testsprite2 (Debian package libsdl2-tests)
#   BENCH_FRAMES=600     measured frames of the game scene
#   TS_FRAMES=3000       measured frames of our side of the testsprite2 comparison
# Missing a target is reported, never an error: the benchmarks are not a CI gate.
set -uo pipefail
cd "$(dirname "$0")/.."

program="${1:-build/release/pobbin}"
google_bench="$(dirname "$program")/bench/pobbin_bench"
testsprite="${TESTSPRITE:-/usr/libexec/installed-tests/SDL2/testsprite2}"
runs="${RUNS:-5}"
bench_frames="${BENCH_FRAMES:-600}"
ts_frames="${TS_FRAMES:-3000}"
ts_max_seconds=40  # the longest testsprite2 run waited for
frame_w=1704 frame_h=960

# Targets.
max_ratio=1.15     # our frame over testsprite2's, on its own workload
max_step_ms=0.5    # stepping 1000 entities without drawing
max_p95_ms=33.3    # the game scene pinned to two cores: one 30 fps frame

if [ ! -x "$program" ]; then
  echo "run.sh: no program at '$program' (build it first: cmake --preset release && cmake --build --preset release)" >&2
  exit 2
fi

# Both programs draw through the same video driver, render driver and batching.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_BATCHING=1

# verdict NAME VALUE LIMIT [OP]: met when VALUE OP LIMIT (OP is < or <=); listed at the end.
verdicts=()
missed=0
verdict() {
  local name="$1" value="$2" limit="$3" op="${4:-<}"
  if [[ "$value" =~ ^[0-9.]+$ ]] &&
     awk -v v="$value" -v l="$limit" -v op="$op" 'BEGIN { exit !(op == "<" ? v < l : v <= l) }'; then
    verdicts+=("target met:    $name = $value (limit $op $limit)")
  else
    verdicts+=("target MISSED: $name = ${value:-no figure} (limit $op $limit)")
    missed=$((missed + 1))
  fi
}

# field LINE KEY: the value of KEY=value in one of our "bench ..." lines.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ms_of_fps() { awk -v f="$1" 'BEGIN { if (f > 0) printf "%.4f", 1000 / f; else print "nan" }'; }

# ours PREFIX... -- ARGS...: one run of our program, its "bench" line on stdout.
ours() {
  local prefix=()
  while [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  shift
  "${prefix[@]}" "$program" --bench "$@" 2>&1 | grep '^bench ' | tail -n 1
}

# theirs PREFIX... -- N RENDERER: testsprite2's mean frame time (ms) in its second 5-second
# window. It prints once per window; the run ends when the second window is printed (about 11
# seconds in, later where start-up is slow: pinned to two cores Mesa takes 4 seconds to start).
theirs() {
  local prefix=()
  while [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  local n="$2" renderer="$3" log pid fps
  log=$(mktemp)
  "${prefix[@]}" "$testsprite" --geometry "${frame_w}x${frame_h}" --renderer "$renderer" "$n" >"$log" 2>&1 &
  pid=$!
  for ((tenths = 0; tenths < 10 * ts_max_seconds; ++tenths)); do
    [ "$(grep -c 'frames per second' "$log")" -ge 2 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  fps=$(sed -n 's/.* \([0-9.]*\) frames per second.*/\1/p' "$log" | sed -n 2p)
  rm -f "$log"
  ms_of_fps "${fps:-0}"
}

# compare LABEL PREFIX...: ratio of our frame to testsprite2's for N = 500 and 2000. Both sides
# are mean frame times (1000 / fps), as testsprite2 reports nothing else.
compare() {
  local label="$1"; shift
  for n in 500 2000; do
    local our_ms=() their_ms=() renderer="opengl" line
    for ((i = 0; i < runs; ++i)); do
      line=$(ours "$@" -- testsprite --bench-sprites "$n" --frames "$ts_frames")
      [ -n "$line" ] || { echo "  our program printed no result for testsprite N=$n" >&2; continue; }
      renderer=$(field "$line" renderer)
      our_ms+=("$(ms_of_fps "$(field "$line" fps)")")
      their_ms+=("$(theirs "$@" -- "$n" "$renderer")")
    done
    local ours_med theirs_med ratio
    ours_med=$(printf '%s\n' "${our_ms[@]}" | median)
    theirs_med=$(printf '%s\n' "${their_ms[@]}" | median)
    ratio=$(awk -v a="$ours_med" -v b="$theirs_med" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "nan" }')
    echo "testsprite $label N=$n renderer=$renderer ours_ms=$ours_med testsprite2_ms=$theirs_med ratio=$ratio" \
         "(median of $runs; ours: ${our_ms[*]}; testsprite2: ${their_ms[*]})"
    verdict "frame ratio $label N=$n" "$ratio" "$max_ratio" "<="
  done
}

echo "== Framework (Google Benchmark)"
step_us=""
if [ -x "$google_bench" ]; then
  csv=$(mktemp)
  "$google_bench" --benchmark_out="$csv" --benchmark_out_format=csv
  # name,iterations,real_time,cpu_time,time_unit,...
  step_us=$(awk -F, '$1 == "\"BM_WorldStep/1000\"" { print $3 }' "$csv")
  rm -f "$csv"
else
  echo "  no $google_bench (configure with POBBIN_BENCH=ON)"
fi

echo "== Game scene, $frame_w x $frame_h, --headless"
declare -A game
for n in 300 1000; do
  for draw in draw no-draw; do
    extra=()
    [ "$draw" = no-draw ] && extra=(--no-draw)
    game[$n-$draw]=$(ours env -- game --bench-sprites "$n" --headless --frames "$bench_frames" "${extra[@]}")
    echo "${game[$n-$draw]:-  no result for $n sprites, $draw}"
  done
done

echo "== testsprite2 workload: ours against $testsprite, $runs alternating runs"
if [ -x "$testsprite" ]; then
  compare "unpinned" env
  echo "== The same pinned to two cores (taskset -c 0,1, LP_NUM_THREADS=2)"
  compare "pinned" taskset -c 0,1 env LP_NUM_THREADS=2
else
  echo "  no testsprite2 at $testsprite (apt-get install libsdl2-tests)"
  verdict "frame ratio against testsprite2" "" "$max_ratio" "<="
fi

echo "== Game scene pinned to two cores"
declare -A pinned
for n in 300 1000; do
  pinned[$n]=$(ours taskset -c 0,1 env LP_NUM_THREADS=2 -- game --bench-sprites "$n" --headless --frames "$bench_frames")
  echo "${pinned[$n]:-  no result for $n sprites}"
done

echo "== Targets"
if [ -n "$step_us" ]; then
  verdict "BM_WorldStep/1000 ms per frame" "$(awk -v u="$step_us" 'BEGIN { printf "%.4f", u / 1000 }')" "$max_step_ms"
fi
verdict "game 1000 --no-draw median_ms" "$(field "${game[1000-no-draw]}" median_ms)" "$max_step_ms"
for n in 300 1000; do
  verdict "game $n pinned p95_ms" "$(field "${pinned[$n]}" p95_ms)" "$max_p95_ms"
done
printf '%s\n' "${verdicts[@]}"
echo "$missed target(s) missed"
exit 0
