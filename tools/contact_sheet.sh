#!/bin/sh
# Renders every screen of the game on a phone, a tablet, a desktop window and a 21:9 window,
# headless, and lays them out on one contact sheet.
#
#   tools/contact_sheet.sh [BUILD_DIR] [OUT.png] [SHOTS_DIR]
#
# BUILD_DIR defaults to build/release, OUT to docs/contact_sheet.png; SHOTS_DIR keeps the
# full-size screenshots (a temporary folder otherwise). A row per device: the title for a new
# and a returning player, the map, each level in play (1 to 12), the lose menu.
set -eu
build=${1:-build/release}
out=${2:-docs/contact_sheet.png}
shots=${3:-}
game="$build/pobbin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$shots" ] || shots="$work/shots"
mkdir -p "$shots"

# A returning player's save: the game's own player wins level 1 from the title.
mkdir -p "$work/won"
"$game" --headless --seed 1 --autoplay --frames 2400 --data-dir "$work/won" >/dev/null 2>&1

# run DEVICE NAME FRAME SAVE SCRIPT [ARGS...]: one screenshot from a fresh copy of SAVE ("" for
# none), with SCRIPT's input lines after the device's own.
run() {
  device=$1 name=$2 frame=$3 save=$4 lines=$5
  shift 5
  data="$work/data-$device-$name"
  rm -rf "$data"
  mkdir -p "$data"
  [ -z "$save" ] || cp "$save"/data.ini "$data"/
  script="$work/input-$device-$name.txt"
  case $device in
    wide) echo "0 resize 1512 648" > "$script" ;;  # 21:9: the window resized at once
    *) : > "$script" ;;
  esac
  [ -z "$lines" ] || echo "$lines" >> "$script"
  kind=$device
  [ $device = wide ] && kind=desktop
  # shellcheck disable=SC2086
  "$game" --headless --seed 2 --now 2026-12-23T10:00:00 --device $kind --data-dir "$data" \
    --input "$script" --frames $((frame + 1)) --screenshot "$frame:$shots/$device-$name.png" \
    "$@" >/dev/null 2>&1 || echo "contact_sheet: $device $name failed" >&2
  echo "$name|$shots/$device-$name.png" >> "$work/row-$device"
}

for device in phone tablet desktop wide; do
  : > "$work/row-$device"
  run $device title 90 "" ""
  run $device returning 90 "$work/won" ""
  # The game's own player starts from the title and the map opens.
  run $device map 75 "$work/won" "" --autoplay
  level=1
  while [ $level -le 12 ]; do
    run $device "level$level" 330 "$work/won" "" --level $level --autoplay
    level=$((level + 1))
  done
  # The lose menu: level 2 with its clock cut short by the debug key S, nobody playing.
  run $device lose 420 "$work/won" "200 key s" --level 2
done

"$build/tools/pobbin_shots" sheet "$out" 2400 "$work/row-phone" "$work/row-tablet" \
  "$work/row-desktop" "$work/row-wide"
echo "contact sheet: $out"
