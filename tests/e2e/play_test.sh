#!/usr/bin/env bash
# The real program played under X, driven by xdotool: it starts with the title and the side
# panel; Enter starts a game; the ship moves and fires; points raise the high score; Esc ends
# the program with status 0 and rewrites the score picture; the next start loads it and shows
# the same high score. Every wait is bounded.
#
# Usage: tests/e2e/play_test.sh BUILD_DIR
# Needs $DISPLAY (a 1920 x 1080 screen, as scripts/window_tests.sh starts); without one it
# exits 77 (skipped). Needs xdotool, ImageMagick (import, convert) and python3.
set -euo pipefail
build="$(cd "${1:?usage: play_test.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
check="$here/screen_check.py"

if [ -z "${DISPLAY:-}" ]; then
  echo "play test skipped: no DISPLAY"
  exit 77
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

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

# The panel's high-score figure, right of its caption.
high_score_box="80x16+1800+201"
play_area="1701x1080+0+0"
panel="219x1080+1701+0"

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
hold() {  # key seconds: held down, as a player does; the game polls keys each frame
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

start_game() {
  (cd "$work" && exec "$game_dir/quillon") >"$work/game.log" 2>&1 &
  game_pid=$!
  timeout -k 2 20 bash -c \
    'until [ -n "$(xdotool search --onlyvisible --name "^Quillon$" 2>/dev/null)" ]; do sleep 0.2; done' ||
    fail "no window named Quillon showed"
  local id
  id="$(xdotool search --onlyvisible --name '^Quillon$' | head -n1)"
  xdotool windowfocus "$id" 2>/dev/null || true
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
[ "$("$check" spread "$work/title.png" "$play_area")" -gt 1000 ] || fail "the title picture does not show"
[ "$("$check" spread "$work/title.png" "$panel")" -gt 100 ] || fail "the side panel does not show"
[ "$("$check" ship-x "$work/title.png")" -eq -1 ] || fail "a ship shows before the game"

xdotool key Return
sleep 1
shot started
[ "$(differing title started "$play_area")" -gt 100000 ] || fail "Enter did not start a game"
x0="$("$check" ship-x "$work/started.png")"
[ "$x0" -gt 0 ] || fail "no ship after Enter"

hold Left 0.6
shot left
x1="$("$check" ship-x "$work/left.png")"
[ "$x1" -gt 0 ] && [ "$x1" -lt $((x0 - 30)) ] || fail "Left did not move the ship left ($x0 -> $x1)"
hold Right 1.2
shot right
x2="$("$check" ship-x "$work/right.png")"
[ "$x2" -gt $((x1 + 60)) ] || fail "Right did not move the ship right ($x1 -> $x2)"
[ "$("$check" shots-above "$work/right.png" "$x2")" -lt 50 ] || fail "shots show before Z"

xdotool keydown z
sleep 0.5
shot firing
[ "$("$check" shots-above "$work/firing.png" "$("$check" ship-x "$work/firing.png")")" -gt 100 ] ||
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
sleep 0.3
shot before-esc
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
