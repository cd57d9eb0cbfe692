#!/usr/bin/env bash
# The real program played under X, driven by xdotool: it starts with the title and the side
# panel; Enter starts a game; the ship moves and fires; points raise the high score; Esc ends
# the program with status 0 and rewrites the score picture; the next start loads it and shows
# the same high score. Every wait is bounded.
#
# Usage: tests/e2e/play_test.sh BUILD_DIR
# Needs $DISPLAY (a 1920 x 1080 screen, as scripts/window_tests.sh starts); without one it
# exits 77 (skipped). Needs xdotool, ImageMagick (import, convert, compare) and x11-utils.
set -euo pipefail
build="$(cd "${1:?usage: play_test.sh BUILD_DIR}" && pwd)"

source "$(dirname "${BASH_SOURCE[0]}")/../support/real_window.sh"
real_window_setup "play test" xdotool import convert compare xdpyinfo

work="$(mktemp -d /tmp/quillon-play-XXXXXX)"
game_pid=""
cleanup() {
  for key in Left Right z; do xdotool keyup "$key" 2>/dev/null || true; done
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "${QUILLON_PLAY_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "play test FAILED: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  QUILLON_PLAY_KEEP=1
  exit 1
}

size="$(timeout -k 2 10 xdpyinfo | awk '/dimensions:/ {print $2}')"
[ "$size" = "1920x1080" ] || fail "the screen is ${size:-unknown}, the checks need 1920x1080"

# The program writes its score picture next to itself: play a private copy.
game_dir="$work/game"
mkdir -p "$game_dir"
cp "$build/quillon" "$game_dir/"
cp -r "$build/bmp" "$build/se" "$game_dir/"
score="$game_dir/bmp/tokuten.bmp"
[ -f "$score" ] || fail "no score picture in $build/bmp"

# Regions at 1920 x 1080: the play area is the screen less the side panel; the panel's
# high-score figure sits right of its caption.
play_area="1701x1080+0+0"
panel="219x1080+1701+0"
high_score_box="80x16+1800+201"
ship_band="1701x40+0+1040" # the ship sits on the play area's bottom edge, 32 px high

shot() { timeout -k 2 20 import -window root "$work/$1.png" || fail "no screenshot $1"; }
crop() { timeout -k 2 20 convert "$work/$1.png" -crop "$2" +repage "$work/$1-crop.png"; }
# How many pixels of a region differ between two screenshots.
differing() {
  crop "$1" "$3"
  crop "$2" "$3"
  local count
  count="$(timeout -k 2 20 compare -metric AE "$work/$1-crop.png" "$work/$2-crop.png" null: 2>&1 || true)"
  # Large counts come in exponent form (1.8e+06).
  printf '%.0f' "$count" 2>/dev/null || fail "compare failed: $count"
}
# How many distinct colours a region of a screenshot holds.
colours() { timeout -k 2 20 convert "$work/$1.png" -crop "$2" +repage -format %k info:; }
# The region's pixels as lines "x y r g b".
pixels() {
  timeout -k 2 20 convert "$work/$1.png" -crop "$2" +repage -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p'
}
# The ship's x: the middle of the near-white pixels of the play area's bottom rows (the
# background has none), or -1 when none show.
ship_x() {
  pixels "$1" "$ship_band" | awk '$3 > 180 && $4 > 180 && $5 > 180 {print $1}' | sort -n |
    awk '{x[NR] = $1} END {print NR ? x[int((NR + 1) / 2)] : -1}'
}
# Pale-yellow Gatling bullet pixels above the ship, within 100 px of x = $2.
shots_above() {
  local left=$(($2 > 100 ? $2 - 100 : 0))
  pixels "$1" "200x460+${left}+580" | awk '$3 > 220 && $4 > 220 && $5 < 180 {n++} END {print n + 0}'
}
hold() {  # key seconds: held down, as a player does; the game polls keys each frame
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

start_game() {
  (cd "$work" && exec "$game_dir/quillon") >"$work/game.log" 2>&1 &
  game_pid=$!
  timeout -k 2 30 bash -c \
    'until [ -n "$(xdotool search --onlyvisible --name "^Quillon$" 2>/dev/null)" ]; do sleep 0.2; done' ||
    fail "no window named Quillon showed ($(kill -0 "$game_pid" 2>/dev/null && echo "the program runs" ||
      echo "the program has ended"))"
  sleep 1  # the first frames of the title and the panel
}

# Esc, then the program must end by itself, with status 0.
quit_game() {
  xdotool key Escape
  timeout -k 2 20 tail --pid="$game_pid" -f /dev/null || fail "the program did not end after Esc"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after Esc"
}

# ---- First run ---------------------------------------------------------------------------------
cp "$score" "$work/score-before.bmp"
touch -d '2000-01-01' "$score"
start_game
shot title
[ "$(colours title "$play_area")" -gt 1000 ] || fail "the title picture does not show"
[ "$(colours title "$panel")" -gt 100 ] || fail "the side panel does not show"
[ "$(ship_x title)" -eq -1 ] || fail "a ship shows before the game"

xdotool key Return
sleep 1
shot started
[ "$(differing title started "$play_area")" -gt 100000 ] || fail "Enter did not start a game"
x0="$(ship_x started)"
[ "$x0" -gt 0 ] || fail "no ship after Enter"

hold Left 0.6
shot left
x1="$(ship_x left)"
[ "$x1" -gt 0 ] && [ "$x1" -lt $((x0 - 30)) ] || fail "Left did not move the ship left ($x0 -> $x1)"
hold Right 1.2
shot right
x2="$(ship_x right)"
[ "$x2" -gt $((x1 + 60)) ] || fail "Right did not move the ship right ($x1 -> $x2)"
[ "$(shots_above right "$x2")" -lt 50 ] || fail "shots show before Z"

xdotool keydown z
sleep 0.5
shot firing
[ "$(shots_above firing "$(ship_x firing)")" -gt 100 ] ||
  fail "Z held: no shots above the ship"

# Fighters come by within seconds: fire until the high score has risen (bounded).
scored=""
for _ in $(seq 30); do
  sleep 1
  shot playing
  if [ "$(differing title playing "$high_score_box")" -gt 20 ]; then scored=1; break; fi
done
xdotool keyup z
[ -n "$scored" ] || fail "no points in 30 seconds of fire"
# Shots still in flight may score: wait until the high score has stood still for a second.
steady=""
shot before-esc
for _ in $(seq 10); do
  sleep 1
  shot steady
  if [ "$(differing before-esc steady "$high_score_box")" -eq 0 ]; then steady=1; break; fi
  mv "$work/steady.png" "$work/before-esc.png"
done
[ -n "$steady" ] || fail "the high score did not settle after the fire stopped"
quit_game

[ "$(stat -c %Y "$score")" -gt "$(date -d 2001-01-01 +%s)" ] || fail "the score picture was not rewritten"
cmp -s "$score" "$work/score-before.bmp" && fail "the score picture holds the old high score"

# ---- Second run: the new high score loads and shows ---------------------------------------------
start_game
shot second-title
[ "$(differing before-esc second-title "$high_score_box")" -eq 0 ] ||
  fail "the next start shows another high score than the one saved"
[ "$(differing title second-title "$high_score_box")" -gt 20 ] ||
  fail "the next start shows the old high score"
quit_game
echo "play test passed"
