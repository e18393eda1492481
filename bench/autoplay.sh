#!/usr/bin/env bash
# The game's own player (--autoplay) on every level: wins per level over a range of seeds,
# the mean time a win took, and what the player's decisions cost per frame.
#   bench/autoplay.sh [PROGRAM]   PROGRAM defaults to build/release/pobbin
# Settings from the environment:
#   SEEDS=20        seeds 1..SEEDS
#   LEVELS="1 ... 12"
#   JOBS=2          runs at once
# Each run starts with --level N on the save of a player who has used every weapon once (a vase
# gives only weapons its player has used, and level 12's belt is all vases) and counts the
# level's first result: a win ("level_completed") or a loss ("level_failed", the clock ran out). Goal: at least 18 of 20
# seeds win every level; the player's cost under 0.1 ms a frame.
# Last, one run of the whole game from a fresh save (seed 1, 60000 frames): the frame at which
# each tutorial ended, the levels won and the bonus weapons earned. Goal: all eight tutorials,
# all twelve levels, all five weapons.
set -uo pipefail
cd "$(dirname "$0")/.."

program="$(realpath -m "${1:-build/release/pobbin}")"
seeds="${SEEDS:-20}"
levels="${LEVELS:-1 2 3 4 5 6 7 8 9 10 11 12}"
jobs="${JOBS:-2}"
frames=5400  # the longest level's clock (150 s) with its intro and the win fade
min_wins=$((seeds * 9 / 10))
max_cost_ms=0.1

if [ ! -x "$program" ]; then
  echo "autoplay.sh: no program at '$program' (build it first)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: prints "LEVEL SEED RESULT SECONDS COST_MS MAX_MS".
run_one() {
  local program="$1" work="$2" frames="$3" level="$4" seed="$5"
  local dir="$work/$level-$seed"
  mkdir -p "$dir/data"
  printf '[stats]\nruvo=1\nrock=1\nbomb=1\ntomato=1\ntnt=1\nfruit=1\nabird=1\nzombies=1\n' \
    >"$dir/data/data.ini"
  local out
  out="$("$program" --headless --no-draw --autoplay --seed "$seed" --level "$level" \
    --frames "$frames" --data-dir "$dir/data" --analytics "$dir/a.jsonl" 2>&1)"
  local first
  first="$(grep -m1 -E '"name": "level_(completed|failed)"' "$dir/a.jsonl")"
  local result=none seconds=-
  case "$first" in
    *level_completed*)
      result=win
      seconds="$(sed -E 's/.*"lvltime": ([0-9.]+).*/\1/' <<<"$first")"
      ;;
    *level_failed*) result=loss ;;
  esac
  local cost max
  cost="$(sed -nE 's/^autoplay: [0-9]+ frames, ([0-9.e-]+) ms a frame on average, ([0-9.e-]+) ms at most(;.*)?$/\1/p' <<<"$out")"
  max="$(sed -nE 's/^autoplay: [0-9]+ frames, ([0-9.e-]+) ms a frame on average, ([0-9.e-]+) ms at most(;.*)?$/\2/p' <<<"$out")"
  echo "$level $seed $result $seconds ${cost:-0} ${max:-0}"
}
export -f run_one

for level in $levels; do
  for seed in $(seq 1 "$seeds"); do echo "$level $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1" "$2" "$3" "$4"' "$program" "$work" "$frames" \
  >"$work/results"

echo "autoplay: $seeds seeds a level, goal at least $min_wins wins each"
echo "level  wins  losses  undecided  mean win (s)  target"
all_met=1
for level in $levels; do
  awk -v level="$level" -v need="$min_wins" '
    $1 == level { n++; if ($3 == "win") { w++; t += $4 } else if ($3 == "loss") l++; else u++ }
    END {
      mean = w > 0 ? sprintf("%.1f", t / w) : "-"
      printf "%5d  %4d  %6d  %9d  %12s  %s\n", level, w, l, u, mean, (w >= need ? "met" : "MISSED")
    }' "$work/results"
done | tee "$work/table"
grep -q MISSED "$work/table" && all_met=0
awk -v goal="$max_cost_ms" '
  { s += $5; n++; if ($6 > m) m = $6 }
  END { printf "player cost: %.4f ms a frame on average, %.4f ms at most (goal under %s ms on average): %s\n",
               s / n, m, goal, (s / n < goal ? "met" : "MISSED") }' "$work/results"
[ "$all_met" = 1 ] && echo "every level met its goal" || echo "some levels missed their goal"

# The whole game from a fresh save, tutorials and all.
fresh="$work/fresh"
mkdir -p "$fresh/data"
"$program" --headless --no-draw --autoplay --seed 1 --frames 60000 --data-dir "$fresh/data" \
  --analytics "$fresh/a.jsonl" >/dev/null 2>&1
echo "fresh save, seed 1: the frame each tutorial ended (its \"tutorial_time\")"
echo "level  ended at frame  seconds"
sed -nE 's/^\{"frame": ([0-9]+), "name": "tutorial_time", "params": \{"level": ([0-9]+), "time": ([0-9]+)\}\}$/\2 \1 \3/p' \
  "$fresh/a.jsonl" | awk '{ printf "%5d  %15d  %7d\n", $1, $2, $3 }' | tee "$work/tutorials"
tutorials="$(wc -l <"$work/tutorials")"
won="$(grep -oE '^star[0-9]+=3$' "$fresh/data/data.ini" | wc -l)"
earned="$(sed -n '/^\[bonus_weapons\]/,/^\[/p' "$fresh/data/data.ini" | grep -cE '="(menu|ready)"')"
echo "tutorials $tutorials of 8, levels won with three stars $won of 12, bonus weapons $earned of 5:" \
  "$([ "$tutorials" -ge 8 ] && [ "$won" -ge 12 ] && [ "$earned" -ge 5 ] && echo met || echo MISSED)"
