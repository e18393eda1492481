#!/usr/bin/env bash
# Runs every benchmark against a built program and prints the figures and the targets.
#   bench/run.sh [PROGRAM]     PROGRAM defaults to build/release/pobbin
# Builds nothing. Settings from the environment:
#   RUNS=5               alternating runs per testsprite2 comparison, start-up runs
#   TESTSPRITE=...       SDL's testsprite2 (Debian package libsdl2-tests)
#   BENCH_FRAMES=600     measured frames of the game scene
#   TS_FRAMES=1000       timed frames of each program in the testsprite2 comparison
#   LEVEL_FRAMES=300     frames of the level whose peak memory is measured
#   PLAIN_FRAMES=300     measured frames of each scene against --plain-drawing
#   PLAIN_RUNS=3         alternating runs of each scene against --plain-drawing
#   STEP_RUNS=5          runs of the world step at 1000 and 100 000 entities
#   STEP_CPU=1           the core those runs are pinned to
#   PIN_CPUS=0,1         the two cores of the "pinned" figures
# Last, bench/autoplay.sh: the game's own player's wins per level and its cost per frame.
# Missing a target is reported, never an error: the benchmarks are not a CI gate.
set -uo pipefail
cd "$(dirname "$0")/.."

program="${1:-build/release/pobbin}"
build_dir="$(dirname "$program")"
google_bench="$build_dir/bench/pobbin_bench"
frame_wait="$(realpath -m "$build_dir/bench/frame_wait.so")"
testsprite="${TESTSPRITE:-/usr/libexec/installed-tests/SDL2/testsprite2}"
runs="${RUNS:-5}"
bench_frames="${BENCH_FRAMES:-600}"
ts_frames="${TS_FRAMES:-1000}"
level_frames="${LEVEL_FRAMES:-300}"
plain_frames="${PLAIN_FRAMES:-300}"
plain_runs="${PLAIN_RUNS:-3}"
step_runs="${STEP_RUNS:-5}"
step_cpu="${STEP_CPU:-1}"
pin_cpus="${PIN_CPUS:-0,1}"
ts_skip=60          # presents before the timing starts, in both programs
ts_max_seconds=120  # the longest testsprite2 comparison run waited for
frame_w=1704 frame_h=960

# Targets.
max_wall_ratio=0.7   # our wall time per frame over testsprite2's, on its workload, unpinned
max_cpu_ratio=0.7    # the same for CPU time per frame
max_plain_ratio=0.75 # a scene's CPU per frame over the same scene's with --plain-drawing
max_weapons_p95_ms=20  # the weapons scene pinned to two cores
max_step_ms=0.5      # stepping 1000 entities without drawing
max_step_growth=1.3  # the world step's time per entity at 100 000 entities over that at 1000
max_p95_ms=33.3      # the game scene pinned to two cores (300, 1000 and 3000 sprites): one 30 fps frame
max_level_ms=4       # a level's median frame, unpinned
max_startup_ms=300   # exec to the first frame presented in a window
max_peak_mib=150     # peak memory of a level in play

if [ ! -x "$program" ]; then
  echo "run.sh: no program at '$program' (build it first: cmake --preset release && cmake --build --preset release)" >&2
  exit 2
fi

# Both programs draw through the same video driver, render driver and batching.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_BATCHING=1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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

# field LINE KEY: the value of KEY=value in one of the "bench ..." or "frame_wait ..." lines.
field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.3f", a / b; else print "nan" }'; }

# spread: "min-max" of the numbers on stdin.
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { if (NR) printf "%s-%s", lo, hi; else print "nan" }'; }

# ours PREFIX... -- ARGS...: one run of our program, its "bench" line on stdout.
ours() {
  local prefix=()
  while [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  shift
  "${prefix[@]}" "$program" --bench "$@" 2>&1 | grep '^bench ' | tail -n 1
}

# waited PREFIX... -- COMMAND...: COMMAND run with the read-back wrapper, which ends it after
# $ts_skip + $ts_frames presents; its "frame_wait" line on stdout.
waited() {
  local prefix=()
  while [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  shift
  "${prefix[@]}" env LD_PRELOAD="$frame_wait" FRAME_WAIT_SKIP="$ts_skip" FRAME_WAIT_FRAMES="$ts_frames" \
    timeout "$ts_max_seconds" "$@" 2>&1 | grep '^frame_wait ' | tail -n 1
}

# compare LABEL PREFIX...: our program and testsprite2 on testsprite2's workload, N = 500 and
# 2000, alternating runs; the ratios of the medians of wall and CPU time per frame.
compare() {
  local label="$1"; shift
  for n in 500 2000; do
    local our_wall=() our_cpu=() their_wall=() their_cpu=() line
    for ((i = 0; i < runs; ++i)); do
      line=$(waited "$@" -- "$program" --bench testsprite --bench-sprites "$n" --frames $((ts_skip + ts_frames + 100)))
      if [ -n "$line" ]; then
        our_wall+=("$(field "$line" wall_ms)")
        our_cpu+=("$(field "$line" cpu_ms)")
      else
        echo "  our program gave no timing for N=$n" >&2
      fi
      line=$(waited "$@" -- "$testsprite" --geometry "${frame_w}x${frame_h}" --renderer opengl "$n")
      if [ -n "$line" ]; then
        their_wall+=("$(field "$line" wall_ms)")
        their_cpu+=("$(field "$line" cpu_ms)")
      else
        echo "  testsprite2 gave no timing for N=$n" >&2
      fi
    done
    local ow oc tw tc wall_ratio cpu_ratio
    ow=$(printf '%s\n' "${our_wall[@]}" | median)
    oc=$(printf '%s\n' "${our_cpu[@]}" | median)
    tw=$(printf '%s\n' "${their_wall[@]}" | median)
    tc=$(printf '%s\n' "${their_cpu[@]}" | median)
    wall_ratio=$(ratio "$ow" "$tw")
    cpu_ratio=$(ratio "$oc" "$tc")
    echo "testsprite $label N=$n wall_ms ours=$ow testsprite2=$tw ratio=$wall_ratio;" \
         "cpu_ms ours=$oc testsprite2=$tc ratio=$cpu_ratio"
    echo "  (medians of $runs; spread wall ours $(printf '%s\n' "${our_wall[@]}" | spread)," \
         "testsprite2 $(printf '%s\n' "${their_wall[@]}" | spread); cpu ours $(printf '%s\n' "${our_cpu[@]}" | spread)," \
         "testsprite2 $(printf '%s\n' "${their_cpu[@]}" | spread))"
    echo "  (wall ours: ${our_wall[*]}; testsprite2: ${their_wall[*]}; cpu ours: ${our_cpu[*]}; testsprite2: ${their_cpu[*]})"
    # The targets hold unpinned; the pinned figures are printed for comparison.
    if [ "$label" = unpinned ]; then
      verdict "wall time ratio $label N=$n" "$wall_ratio" "$max_wall_ratio" "<="
      verdict "CPU time ratio $label N=$n" "$cpu_ratio" "$max_cpu_ratio" "<="
    fi
  done
}

echo "== Framework (Google Benchmark)"
step_us=""
if [ -x "$google_bench" ]; then
  csv="$scratch/google.csv"
  "$google_bench" --benchmark_out="$csv" --benchmark_out_format=csv
  # name,iterations,real_time,cpu_time,time_unit,...
  step_us=$(awk -F, '$1 == "\"BM_WorldStep/1000\"" { print $3 }' "$csv")
else
  echo "  no $google_bench (configure with POBBIN_BENCH=ON)"
fi

# The world step is linear when an entity costs as much among 100 000 as among 1000 (which fit
# in the caches): each run measures both back to back on one core, and the ratio is per run.
echo "== World step per entity, 100 000 entities over 1000, pinned to core $step_cpu, $step_runs runs"
declare -A step_growth
if [ -x "$google_bench" ]; then
  # BM_WorldStepWithTurnover has no target: entities made in the memory of freed ones no
  # longer lie in creation order, which costs the walks their memory order.
  for bm in BM_WorldStep BM_WorldStepAndDrawCalls BM_WorldStepWithTurnover; do
    ratios=() small=() large=()
    for ((i = 0; i < step_runs; ++i)); do
      csv="$scratch/step.csv"
      taskset -c "$step_cpu" "$google_bench" --benchmark_filter="^$bm/(1000|100000)\$" \
        --benchmark_out="$csv" --benchmark_out_format=csv >/dev/null 2>&1
      # real_time per frame in microseconds, over the entities: ns per entity
      a=$(awk -F, -v n="\"$bm/1000\"" '$1 == n { printf "%.3f", $3 }' "$csv")
      b=$(awk -F, -v n="\"$bm/100000\"" '$1 == n { printf "%.3f", $3 / 100 }' "$csv")
      [ -n "$a" ] && [ -n "$b" ] || continue
      small+=("$a") large+=("$b") ratios+=("$(ratio "$b" "$a")")
    done
    step_growth[$bm]=$(printf '%s\n' "${ratios[@]}" | median)
    echo "$bm ns_per_entity 1000=$(printf '%s\n' "${small[@]}" | median)" \
         "100000=$(printf '%s\n' "${large[@]}" | median) ratio=${step_growth[$bm]}" \
         "(spread $(printf '%s\n' "${ratios[@]}" | spread); ratios ${ratios[*]})"
  done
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

echo "== testsprite2 workload: ours against $testsprite, both through $frame_wait, $runs alternating runs"
if [ ! -x "$testsprite" ]; then
  echo "  no testsprite2 at $testsprite (apt-get install libsdl2-tests)"
  verdict "testsprite2 comparison" "" "$max_wall_ratio" "<="
elif [ ! -f "$frame_wait" ]; then
  echo "  no $frame_wait (configure with POBBIN_BENCH=ON)"
  verdict "testsprite2 comparison" "" "$max_wall_ratio" "<="
else
  compare "unpinned" env
  echo "== The same pinned to two cores (taskset -c $pin_cpus, LP_NUM_THREADS=2)"
  compare "pinned" taskset -c "$pin_cpus" env LP_NUM_THREADS=2
fi

echo "== Game scene pinned to two cores"
declare -A pinned
for n in 300 1000 3000; do
  pinned[$n]=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- game --bench-sprites "$n" --headless --frames "$bench_frames")
  echo "${pinned[$n]:-  no result for $n sprites}"
done

echo "== Level scene (--bench level): a level from the end of its intro, its clock held"
declare -A level
for l in 2 12; do
  level[$l]=$(ours env -- level --level "$l" --headless --frames "$bench_frames")
  level[$l-no-draw]=$(ours env -- level --level "$l" --headless --no-draw --frames "$bench_frames")
  level[$l-pinned]=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- level --level "$l" --headless --frames "$bench_frames")
  for k in "$l" "$l-no-draw" "$l-pinned"; do echo "${level[$k]:-  no result for level $k} ($k)"; done
done

echo "== Busiest scenes: the fruit level sliced, a TNT chain under way with the plant shooter up"
# Level 6 with a stroke across the view every 24 frames (frames count from the bench's start,
# warm-up included), in the 1704 x 960 window.
strokes="$scratch/strokes.txt"
for ((f = 70; f < 60 + bench_frames + 60; f += 24)); do
  echo "$f down 300 600"
  for k in 1 2 3 4 5; do echo "$((f + k)) move $((300 + 200 * k)) $((600 - 40 * k))"; done
  echo "$((f + 6)) up 1300 400"
done >"$strokes"
# --bench weapons plants the TNT and raises the plant; the finger held on it keeps it shooting.
plant_hold="$scratch/plant_hold.txt"
echo "70 down 860 880" >"$plant_hold"
declare -A busy
busy[fruit]=$(ours env -- level --level 6 --input "$strokes" --headless --frames "$bench_frames")
busy[fruit-pinned]=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- level --level 6 --input "$strokes" --headless --frames "$bench_frames")
busy[weapons]=$(ours env -- weapons --level 10 --input "$plant_hold" --headless --frames "$bench_frames")
busy[weapons-pinned]=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- weapons --level 10 --input "$plant_hold" --headless --frames "$bench_frames")
for k in fruit fruit-pinned weapons weapons-pinned; do echo "${busy[$k]:-  no result for $k} ($k)"; done

echo "== Drawing against --plain-drawing (whole quads, blended): CPU per frame, pinned to two cores, $plain_runs alternating runs"
declare -A plain_ratio
plain_scene() {  # NAME ARGS...: the ratio of the medians, new drawing over plain
  local name="$1"; shift
  local new=() old=() line
  for ((i = 0; i < plain_runs; ++i)); do
    line=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- "$@" --headless --frames "$plain_frames")
    [ -n "$line" ] && new+=("$(field "$line" cpu_ms)")
    line=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- "$@" --headless --frames "$plain_frames" --plain-drawing)
    [ -n "$line" ] && old+=("$(field "$line" cpu_ms)")
  done
  local n o
  n=$(printf '%s\n' "${new[@]}" | median)
  o=$(printf '%s\n' "${old[@]}" | median)
  plain_ratio[$name]=$(ratio "$n" "$o")
  echo "$name cpu_ms=$n plain=$o ratio=${plain_ratio[$name]} (spread $(printf '%s\n' "${new[@]}" | spread) against $(printf '%s\n' "${old[@]}" | spread))"
}
plain_names=()
for l in 1 2 3 4 5 6 7 8 9 10 11 12; do
  plain_scene "level$l" level --level "$l"
  plain_names+=("level$l")
done
plain_scene map map
plain_scene weapons weapons --level 10 --input "$plant_hold"
plain_names+=(map weapons)

echo "== Map scene (--bench map): every panel open, gliding end to end"
map_line=$(ours env -- map --headless --frames "$bench_frames")
map_pinned=$(ours taskset -c "$pin_cpus" env LP_NUM_THREADS=2 -- map --headless --frames "$bench_frames")
echo "${map_line:-  no result for the map}"
echo "${map_pinned:-  no result for the map pinned} (pinned)"

# A level played by a few taps, in its own save folder each run.
level_script="$scratch/level.txt"
for ((f = 30; f < level_frames; f += 20)); do
  echo "$f down 500 300"
  echo "$((f + 2)) up 500 300"
done >"$level_script"

echo "== Start-up: exec to the first presented frame of a window, $runs runs"
startup_ms=()
if [ -f "$frame_wait" ]; then
  for ((i = 0; i < runs; ++i)); do
    rm -rf "$scratch/data"
    start_us=${EPOCHREALTIME/./}
    line=$(env LD_PRELOAD="$frame_wait" FRAME_WAIT_FRAMES=1 timeout 60 "$program" --data-dir "$scratch/data" 2>&1 |
           grep '^frame_wait ' | tail -n 1)
    first_us=$(field "$line" first_present_unix_us)
    [ -n "$first_us" ] && startup_ms+=("$(awk -v a="$start_us" -v b="$first_us" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
  done
fi
startup=$(printf '%s\n' "${startup_ms[@]}" | median)
echo "startup window median_ms=$startup (${startup_ms[*]})"
headless_ms=()
for ((i = 0; i < runs; ++i)); do
  rm -rf "$scratch/data"
  start_us=${EPOCHREALTIME/./}
  "$program" --headless --frames 1 --data-dir "$scratch/data" >/dev/null 2>&1
  end_us=${EPOCHREALTIME/./}
  headless_ms+=("$(awk -v a="$start_us" -v b="$end_us" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
done
echo "startup headless, exec to the end of one frame, median_ms=$(printf '%s\n' "${headless_ms[@]}" | median) (${headless_ms[*]})"

echo "== Peak memory of a level in play, $level_frames frames (/usr/bin/time -v)"
# peak_mib ARGS...: the largest resident set of one run of the game, in MiB.
peak_mib() {
  rm -rf "$scratch/data"
  /usr/bin/time -v "$program" --data-dir "$scratch/data" --level 2 --input "$level_script" --frames "$level_frames" "$@" \
    2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }'
}
peak_headless=$(peak_mib --headless)
peak_window=$(peak_mib)
# A real window: SDL's X11 driver on a virtual display, when xvfb-run is there.
peak_x11=""
if command -v xvfb-run >/dev/null; then
  peak_x11=$(SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "$(declare -f peak_mib); scratch='$scratch' program='$program' level_script='$level_script' level_frames='$level_frames' peak_mib")
fi
echo "peak headless_mib=$peak_headless window_mib=$peak_window x11_window_mib=${peak_x11:-none}"

echo "== Targets"
if [ -n "$step_us" ]; then
  verdict "BM_WorldStep/1000 ms per frame" "$(awk -v u="$step_us" 'BEGIN { printf "%.4f", u / 1000 }')" "$max_step_ms"
fi
for bm in BM_WorldStep BM_WorldStepAndDrawCalls; do
  [ -n "${step_growth[$bm]:-}" ] &&
    verdict "$bm per entity, 100 000 over 1000, median of $step_runs" "${step_growth[$bm]}" "$max_step_growth" "<="
done
verdict "game 1000 --no-draw median_ms" "$(field "${game[1000-no-draw]}" median_ms)" "$max_step_ms"
for n in 300 1000 3000; do
  verdict "game $n pinned p95_ms" "$(field "${pinned[$n]}" p95_ms)" "$max_p95_ms"
done
for k in "${plain_names[@]}"; do
  verdict "$k CPU per frame over --plain-drawing's, pinned" "${plain_ratio[$k]}" "$max_plain_ratio" "<="
done
verdict "weapons scene pinned p95_ms (its own target)" "$(field "${busy[weapons-pinned]}" p95_ms)" "$max_weapons_p95_ms" "<="
for l in 2 12; do
  verdict "level $l median_ms" "$(field "${level[$l]}" median_ms)" "$max_level_ms"
  verdict "level $l --no-draw median_ms" "$(field "${level[$l-no-draw]}" median_ms)" "$max_step_ms"
  verdict "level $l pinned p95_ms" "$(field "${level[$l-pinned]}" p95_ms)" "$max_p95_ms"
done
for k in fruit weapons; do
  verdict "$k scene median_ms" "$(field "${busy[$k]}" median_ms)" "$max_level_ms"
  verdict "$k scene pinned p95_ms" "$(field "${busy[$k-pinned]}" p95_ms)" "$max_p95_ms"
done
verdict "map median_ms" "$(field "$map_line" median_ms)" "$max_level_ms"
verdict "map pinned p95_ms" "$(field "$map_pinned" p95_ms)" "$max_p95_ms"
verdict "start-up to the first window frame, median ms" "$startup" "$max_startup_ms"
verdict "peak memory of a level, headless MiB" "$peak_headless" "$max_peak_mib"
verdict "peak memory of a level, window MiB" "$peak_window" "$max_peak_mib"
[ -n "$peak_x11" ] && verdict "peak memory of a level, real X11 window MiB" "$peak_x11" "$max_peak_mib"
printf '%s\n' "${verdicts[@]}"
echo "$missed target(s) missed"

echo "== The game's own player on every level (bench/autoplay.sh)"
bash bench/autoplay.sh "$program"
exit 0
