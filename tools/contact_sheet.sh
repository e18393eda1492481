#!/bin/sh
# shellcheck disable=SC2046,SC2086  # device names and numbers are split into words on purpose
# Renders every screen of the game on a phone, a tablet, a desktop window and a 21:9 window,
# headless, and lays them out on one contact sheet: a row per device, a column per screen.
#
#   tools/contact_sheet.sh [BUILD_DIR] [OUT.png] [SHOTS_DIR]
#
# BUILD_DIR defaults to build/release, OUT to docs/contact_sheet.png; SHOTS_DIR keeps the
# full-size screenshots (a temporary folder otherwise), named DEVICE-SCREEN.png.
#
# The splash covers the first 153 frames of a program start, and the title's buttons wait for
# it: frames of runs from the title count it in. A level started by --level begins after the
# restart's short fade (22 frames).
set -eu
build=${1:-build/release}
out=${2:-docs/contact_sheet.png}
shots=${3:-}
game="$build/pobbin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$shots" ] || shots="$work/shots"
mkdir -p "$shots"
splash=153

# Saves made by the game's own player, from the title on a desktop.
save_after() {  # NAME FRAMES [SCRIPT LINES]: the save as the player left it after FRAMES
  mkdir -p "$work/$1"
  printf '%b' "${3:-}" > "$work/$1.txt"
  "$game" --headless --no-draw --seed 1 --autoplay --frames "$2" --data-dir "$work/$1" \
    --input "$work/$1.txt" >/dev/null 2>&1
}
save_after earned 1200  # level 1 won, the bomb earned and not yet announced
save_after won 2400     # level 1 won and the bomb announced
save_after late 5600    # four levels won: bomb, bird and plant earned for the bonus level
save_after all 60000    # every level won with three stars: every page of the map open

# window DEVICE: its window's width and height; start DEVICE: the title's START in the window.
window() {
  case $1 in
    phone) echo 1080 2340 ;;
    tablet) echo 1536 2048 ;;
    desktop) echo 1136 640 ;;
    wide) echo 1512 648 ;;
  esac
}
start() {
  case $1 in
    phone) echo 540 1237 ;;
    tablet) echo 768 1470 ;;
    desktop) echo 568 488 ;;
    wide) echo 756 494 ;;
  esac
}
# corner DEVICE: the debug button's place in the window, 80 view pixels in from the bottom-right
# corner.
corner() {
  case $1 in
    phone) echo 945 2205 ;;
    tablet) echo 1376 1888 ;;
    desktop) echo 1083 586 ;;
    wide) echo 1458 594 ;;
  esac
}
# taps X Y FRAME [FRAME...]: a tap at (X, Y) at each frame.
taps() {
  x=$1 y=$2
  shift 2
  for f in "$@"; do printf '%s down %s %s\n%s up %s %s\n' "$f" "$x" "$y" $((f + 2)) "$x" "$y"; done
}
# swipes DEVICE FROM COUNT: COUNT drags from right to left across the middle, 8 frames apart.
swipes() {
  set -- $(window "$1") "$2" "$3"
  f=$3 i=0
  while [ $i -lt "$4" ]; do
    printf '%s down %s %s\n' $f $(($1 * 8 / 10)) $(($2 / 2))
    printf '%s move %s %s\n' $((f + 1)) $(($1 / 2)) $(($2 / 2))
    printf '%s move %s %s\n' $((f + 2)) $(($1 * 2 / 10)) $(($2 / 2))
    printf '%s up %s %s\n' $((f + 3)) $(($1 * 2 / 10)) $(($2 / 2))
    f=$((f + 8)) i=$((i + 1))
  done
}

# ad_frame DEVICE: the frame the first advert goes up in the game's own play from a first start
# (120 s in, at the next level end), found by a run that only traces; 0 when none is shown.
ad_frame() {
  data="$work/ad-$1"
  mkdir -p "$data"
  { [ "$1" = wide ] && echo "0 resize 1512 648"; printf '0 ad_video\n0 ad_frames 900\n'; } > "$data.txt"
  kind=$1
  [ "$1" = wide ] && kind=desktop
  "$game" --headless --no-draw --seed 2 --now 2026-12-23T10:00:00 --device $kind --autoplay \
    --data-dir "$data" --input "$data.txt" --frames 6000 --trace "$data.jsonl" >/dev/null 2>&1 || :
  sed -n 's/^{"frame": \([0-9]*\), "kind": "ad_show".*/\1/p' "$data.jsonl" | head -1 | grep . || echo 0
}

# run DEVICE NAME FRAME SAVE SCRIPT [ARGS...]: one screenshot from a fresh copy of SAVE ("" for
# none), with SCRIPT's input lines (printf escapes) after the device's own.
run() {
  device=$1 name=$2 frame=$3 save=$4 lines=$5
  shift 5
  data="$work/data-$device-$name"
  rm -rf "$data"
  mkdir -p "$data"
  [ -z "$save" ] || cp "$work/$save"/data.ini "$data"/
  script="$work/input-$device-$name.txt"
  case $device in
    wide) echo "0 resize 1512 648" > "$script" ;;  # 21:9: the window resized at once
    *) : > "$script" ;;
  esac
  printf '%b' "$lines" >> "$script"
  kind=$device
  [ "$device" = wide ] && kind=desktop
  # shellcheck disable=SC2086
  "$game" --headless --seed 2 --now 2026-12-23T10:00:00 --device $kind --data-dir "$data" \
    --input "$script" --frames $((frame + 1)) --screenshot "$frame:$shots/$device-$name.png" \
    "$@" >/dev/null 2>&1 || echo "contact_sheet: $device $name failed" >&2
  echo "$name|$shots/$device-$name.png" >> "$work/row-$device"
}

for device in phone tablet desktop wide; do
  echo "=$device" > "$work/row-$device"
  run $device splash 75 "" ""  # the light halfway across the logo
  run $device title $((splash + 90)) "" ""
  run $device returning $((splash + 90)) won ""
  # The debug button on the waiting title (a first player's level 2 left by the pause menu's
  # quit), held: it runs to the other corner.
  set -- $(window $device)
  run $device debug 406 "" "300 key back\n$(taps $(($1 / 2)) $(($2 * 6 / 100)) 320)
400 down $(corner $device)\n" --level 2
  # The calm setting's key on the title, and its notice.
  run $device calm $((splash + 90)) won "$((splash + 70)) key f\n"
  # Classic mode from the title's gesture: tilted forward, then turned over (Android reads
  # the tilt the other way round). It is played upright only: landscape leaves it at once.
  forward=0.5 back=-0.5
  [ $device = phone ] || forward=-0.5 back=0.5
  case $device in
    phone | tablet)
      run $device classic $((splash + 260)) "" "$((splash + 100)) tilt 0 $forward 0
$((splash + 110)) tilt 0 $back 0
$((splash + 150)) tilt 0 0 0\n" ;;
    *) echo "classic|-upright only" >> "$work/row-$device" ;;
  esac
  # A first player's level 1: the rock and bomb tutorial's cards tapped away, then its hand
  # showing the rock's flick.
  set -- $(window $device)
  run $device tutorial 335 "" "$(taps $(($1 / 2)) $(($2 * 4 / 10)) 166 187 199 230)\n" --level 1
  # The game's own player starts from the title and the map opens.
  run $device map $((splash + 75)) won "" --autoplay
  # Every page open: START, then swiped along to the last page, where the link button rides.
  run $device link 500 all "$(taps $(start $device) $((splash + 40)))\n$(swipes $device 260 15)\n"
  # Level 1 won at once (debug key D) with the bomb earned: its banner over the map.
  run $device banners 420 earned "50 key d\n" --level 1
  # The first advert's overlay over the map, a second after it went up.
  run $device advert $(($(ad_frame $device) + 30)) "" "0 ad_video\n0 ad_frames 900\n" --autoplay
  level=1
  while [ $level -le 12 ]; do
    run $device "level$level" 330 won "" --level $level --autoplay
    level=$((level + 1))
  done
  run $device pause 325 won "300 key back\n" --level 2
  run $device options 345 won "300 key m\n" --level 2
  # The bonus level: its slot machine spinning, then in play after the player's STOP.
  run $device bonus 100 late "" --level 0 --autoplay
  run $device bonusplay 330 late "" --level 0 --autoplay
  # The lose menu: level 2 with its clock cut short by the debug key S, nobody playing.
  run $device lose 420 won "200 key s\n" --level 2
done

"$build/tools/pobbin_shots" sheet "$out" 2000 100 "$work/row-phone" "$work/row-tablet" \
  "$work/row-desktop" "$work/row-wide"
echo "contact sheet: $out"
