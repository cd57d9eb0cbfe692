#!/usr/bin/env bash
# The winner's name dialog in the real window, under X with no window manager, driven only by
# keys and clicks as a player drives it: the clear shows the dialog, a Latin name is typed and
# OK'd, Enter in the main window starts the next game, which clears again; a Japanese name is
# typed over the old one and OK'd, Enter starts a third game, a click on the main window and
# Esc end the program with status 0, and the saved picture holds both names, newest first.
#
# Usage: tests/shell/name_dialog_window_test.sh BUILD_DIR
# Needs $DISPLAY (scripts/window_tests.sh starts Xvfb); without one it exits 77 (skipped).
set -euo pipefail
build="$(cd "${1:?usage: name_dialog_window_test.sh BUILD_DIR}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/real_window.sh"
real_window_setup "name dialog test" xdotool import convert compare

work="$(mktemp -d /tmp/quillon-names-XXXXXX)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "name dialog test FAILED: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

game="$work/game"
mkdir -p "$game"
cp "$build/tests/shell/clear_probe" "$game/"
cp -r "$build/bmp" "$build/se" "$game/"

shot() { timeout -k 2 20 import -window root "$work/$1.png" || fail "no screenshot $1"; }
# How many pixels of the play area differ between two screenshots.
play_area_change() {
  convert "$work/$1.png" -crop 1701x1080+0+0 +repage "$work/a.png"
  convert "$work/$2.png" -crop 1701x1080+0+0 +repage "$work/b.png"
  printf '%.0f' "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)"
}
key() { timeout -k 2 5 xdotool key --clearmodifiers "$@"; }
# Waits (bounded) until a window of that name is shown (1) or gone (0).
dialog_shown() {
  timeout -k 2 5 xdotool search --onlyvisible --name "^Winner's Name Input\$" >/dev/null 2>&1
}
await_dialog() {
  for _ in $(seq 100); do
    if dialog_shown; then [ "$1" = 1 ] && return 0; else [ "$1" = 0 ] && return 0; fi
    sleep 0.1
  done
  return 1
}

(cd "$game" && exec ./clear_probe) >"$work/game.log" 2>&1 &
pid=$!
timeout -k 2 30 bash -c \
  'until xdotool search --onlyvisible --name "^Quillon\$" >/dev/null 2>&1; do sleep 0.2; done' ||
  fail "no main window"
sleep 1
shot title

echo "== Enter starts a game, which is cleared: the dialog asks for a name"
key Return
await_dialog 1 || fail "no name dialog after the clear"
sleep 0.3
shot cleared

echo "== a Latin name, and OK with Enter"
timeout -k 2 10 xdotool type --delay 40 'a_b,c'
key Return
await_dialog 0 || fail "Enter in the dialog did not close it"

echo "== Enter in the main window starts the next game"
key Return
sleep 0.3
shot second-game
[ "$(play_area_change cleared second-game)" -gt 100000 ] ||
  fail "Enter after the dialog started no game (the keys went nowhere)"
await_dialog 1 || fail "no name dialog after the second clear"

echo "== a Japanese name over the old one, and OK"
key --repeat 8 BackSpace
timeout -k 2 10 xdotool type --delay 60 '勇者ゆう'
key Return
await_dialog 0 || fail "Enter in the dialog did not close it the second time"

echo "== Enter starts a third game; a click on the main window and Esc end the program"
key Return
sleep 0.3
shot third-game
[ "$(play_area_change cleared third-game)" -gt 100000 ] || fail "Enter started no third game"
timeout -k 2 5 xdotool mousemove 800 500 click 1
key Escape
timeout -k 2 20 tail --pid="$pid" -f /dev/null || fail "Esc did not end the program"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "== the saved picture holds both names, newest first"
"$game/clear_probe" --table "$game" >"$work/table" || fail "the saved picture holds no table"
mapfile -t table <"$work/table"
[ "${table[1]:-}" = "勇者ゆう" ] || fail "first winner is '${table[1]:-}', not 勇者ゆう"
[ "${table[2]:-}" = "a_b，c" ] || fail "second winner is '${table[2]:-}', not a_b，c"
echo "name dialog test passed"
