#!/usr/bin/env bash
# The game in a real window under X: the title and the panel show with the Japanese key legend
# drawn; Enter starts a game; Esc ends the program with status 0 and rewrites the score
# picture, which loads again at the next start; a missing sound file stops the start with its
# message box and writes nothing.
#
# Usage: tests/shell/real_window_test.sh BUILD_DIR
# Uses $DISPLAY when it is set, otherwise starts its own Xvfb. Needs xdotool, ImageMagick and
# x11-utils. Every wait is bounded.
set -euo pipefail
build="$(cd "${1:?usage: real_window_test.sh BUILD_DIR}" && pwd)"
work="$(mktemp -d /tmp/quillon-window-XXXXXX)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "real-window test FAILED: $*" >&2
  if [ -s "$work/game.log" ]; then
    echo "-- the game's output:" >&2
    cat "$work/game.log" >&2
  fi
  exit 1
}

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display itself and writes its number, so parallel runs never meet.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  timeout -k 5 20 bash -c "until [ -s '$work/display' ]; do sleep 0.1; done" ||
    fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  timeout -k 5 20 bash -c 'until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done' ||
    fail "Xvfb does not answer"
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A private copy of the program and its folders: the test may delete files and the game
# rewrites its score picture.
game_dir="$work/game"
mkdir -p "$game_dir"
cp "$build/quillon" "$game_dir/"
cp -r "$build/bmp" "$build/se" "$game_dir/"
[ -f "$build/README.md" ] && cp "$build/README.md" "$game_dir/"
score="$game_dir/bmp/tokuten.bmp"

# Waits (bounded) for a window named Quillon and prints its id. The window tree is read with
# xwininfo: message boxes name themselves in UTF-8 only, which xdotool's search does not read.
wait_for_window() {
  timeout -k 5 "${1:-20}" bash -c \
    'until id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Quillon\": /{print \$1; exit}") && [ -n "$id" ]; do sleep 0.2; done; echo "$id"'
}

# Width of a window in pixels.
window_width() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }

# The share (0 to 1) of a region's pixels that are not the form's dark grey.
not_grey_share() {
  convert "$1" -crop "$2" +repage -fill black -opaque "rgb(64,64,64)" -fill white +opaque black \
    -colorspace Gray -format '%[fx:mean]' info:
}

# The mean brightness (0 to 1) of a region WxH+X+Y of a screenshot.
mean_of() { convert "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }

# How many pixels of a region differ between two screenshots.
pixels_differing() {
  convert "$1" -crop "$3" +repage "$work/a.png"
  convert "$2" -crop "$3" +repage "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

start_game() {
  (cd "$work" && exec "$game_dir/quillon") >"$work/game.log" 2>&1 &
  game_pid=$!
}

# Waits (bounded) for the game to end; its exit status goes to $status.
wait_for_exit() {
  status=0
  timeout -k 5 "${1:-20}" tail --pid="$game_pid" -f /dev/null || fail "the game did not end"
  wait "$game_pid" || status=$?
  game_pid=""
}

# A key as the player presses it: to whichever window has the X focus.
key() { timeout -k 2 5 xdotool key --clearmodifiers "$1"; }

shot() { timeout -k 2 20 import -window "$1" "$2" || fail "no screenshot of $1"; }

echo "== title and panel"
before_mtime="$(stat -c %y "$score")"
start_game
win="$(wait_for_window 30)" || fail "no main window"
[ "$(window_width "$win")" -eq 1920 ] || fail "the main window does not cover the screen"
sleep 1
shot root "$work/title.png"
# The title picture at (200, 80), 480 x 550, is not the form's plain dark grey.
title_share="$(not_grey_share "$work/title.png" 480x550+200+80)"
awk -v m="$title_share" 'BEGIN { exit !(m > 0.9) }' ||
  fail "the title picture does not show (only $title_share of it is not grey)"
# The key legend in Frame1 (left 1720, top 373): each action and key line has light pixels,
# and "開始" and "終了" differ, which boxes for missing glyphs would not.
for top in 389 413 437 461 485; do
  m="$(mean_of "$work/title.png" 70x18+1728+$top)"
  awk -v m="$m" 'BEGIN { exit !(m > 0.28) }' || fail "legend line at $top is not drawn (mean $m)"
done
start_end="$(convert "$work/title.png" -crop 40x18+1728+389 +repage "$work/start.png" &&
  convert "$work/title.png" -crop 40x18+1728+485 +repage "$work/end.png" &&
  compare -metric AE "$work/start.png" "$work/end.png" null: 2>&1 || true)"
[ "${start_end%% *}" != "0" ] || fail "the Japanese legend is drawn as identical boxes"

echo "== Enter starts a game"
key Return
sleep 1.5
shot root "$work/playing.png"
changed="$(pixels_differing "$work/title.png" "$work/playing.png" 480x550+200+80)"
[ "${changed%% *}" -gt 10000 ] || fail "Enter did not start a game (changed $changed)"

echo "== Esc ends the program and rewrites the score picture"
key Escape
wait_for_exit 20
[ "$status" -eq 0 ] || fail "exit status $status after Esc"
after_mtime="$(stat -c %y "$score")"
[ "$before_mtime" != "$after_mtime" ] || fail "the score picture was not rewritten"

echo "== the rewritten score picture loads again"
start_game
win="$(wait_for_window 30)" || fail "no main window at the second start"
[ "$(window_width "$win")" -eq 1920 ] || fail "the second start showed no main window"
key Escape
wait_for_exit 20
[ "$status" -eq 0 ] || fail "exit status $status after the second Esc"

echo "== a missing sound file stops the start"
rm "$game_dir/se/SE_Pu.wav"
written_before="$(stat -c %y "$score")"
start_game
box="$(wait_for_window 30)" || fail "no message box"
width="$(window_width "$box")"
[ "$width" -lt 1920 ] || fail "a full-screen window showed instead of the message box"
shot "$box" "$work/box.png"
# Readable: the caption strip carries light letters, and the body dark ones (the path and
# "が見つかりません"), not an empty box.
box_w="$(identify -format %w "$work/box.png")"
caption_ink="$(convert "$work/box.png" -crop "$((box_w - 20))x20+10+2" +repage -colorspace Gray \
  -threshold 60% -format '%[fx:round(mean*w*h)]' info:)"
[ "$caption_ink" -gt 40 ] || fail "the message box shows no caption ($caption_ink light pixels)"
text_ink="$(convert "$work/box.png" -crop "$((box_w - 80))x40+60+32" +repage -colorspace Gray \
  -negate -threshold 50% -format '%[fx:round(mean*w*h)]' info:)"
echo "box: caption $caption_ink, text $text_ink"; [ "$text_ink" -gt 300 ] || fail "the message box shows no text ($text_ink dark pixels)"
key Return
wait_for_exit 20
[ "$status" -ne 0 ] || fail "a failed start ended with status 0"
written_after="$(stat -c %y "$score")"
[ "$written_before" = "$written_after" ] || fail "a failed start wrote the score picture"

echo "real-window test passed"
