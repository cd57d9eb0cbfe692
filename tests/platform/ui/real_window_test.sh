#!/usr/bin/env bash
# The real window under an X server (Xvfb, no window manager needed): the main form covers
# the screen, a key held with keydown, a pause and keyup reaches KeyDown, the Japanese label
# renders glyphs on a screenshot, a dialog takes typed text and Enter presses its default
# button, and Esc ends the program. Every wait is bounded.
# Usage: real_window_test.sh <path of real_window_probe>
set -u
probe="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../../support/real_window.sh"
real_window_setup "real window probe test" xdotool import convert xdpyinfo

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- probe output"; cat "$work/out" 2>/dev/null
  echo "--- probe errors"; cat "$work/err" 2>/dev/null
  exit 1
}
# Waits up to $2 tenths of a second for a line matching $1 in the probe's output.
await() {
  for _ in $(seq "$2"); do
    grep -q "$1" "$work/out" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

timeout -k 5 90 "$probe" >"$work/out" 2>"$work/err" &
pid=$!
await '^READY' 150 || fail "the form did not show"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
grep -q "^READY ${screen_w}x${screen_h}\$" "$work/out" || fail "the form does not know the screen size"

window=""
for _ in $(seq 50); do
  window="$(timeout -k 2 5 xdotool search --name '^Quillon$' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window captioned Quillon"
read -r win_x win_y win_w win_h < <(timeout -k 2 5 xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END {print x, y, w, h}')
[ "$win_x $win_y $win_w $win_h" = "0 0 $screen_w $screen_h" ] ||
  fail "window at $win_x,$win_y size ${win_w}x${win_h}, screen ${screen_w}x${screen_h}"

# The keys go wherever the X focus is, as a player's would: the program must have taken it.
sleep 0.3
timeout -k 2 5 xdotool keydown z || fail "xdotool keydown"
sleep 0.3
timeout -k 2 5 xdotool keyup z || fail "xdotool keyup"
await '^KEYDOWN 90 ' 50 || fail "KeyDown of Z did not arrive"
poll="$(awk '/^KEYDOWN 90 /{print $4; exit}' "$work/out")"
[ "$poll" -lt 0 ] || fail "Z polled as $poll inside its KeyDown, not down"

sleep 0.3
timeout -k 5 30 import -window root "$work/shot.png" || fail "no screenshot"
# The whole screen is the form's dark grey, apart from the label's glyphs.
background="$(convert "$work/shot.png" -fill white +opaque 'rgb(64,64,64)' -fill black -opaque 'rgb(64,64,64)' \
  -format '%[fx:round(mean*w*h)]' info:)"
read -r lx ly lw lh < <(awk '/^LABEL/{print $2, $3, $4, $5; exit}' "$work/out")
ink="$(convert "$work/shot.png" -crop "${lw}x${lh}+${lx}+${ly}" +repage \
  -fill white +opaque 'rgb(64,64,64)' -fill black -opaque 'rgb(64,64,64)' \
  -format '%[fx:round(mean*w*h)]' info:)"
echo "screen ${screen_w}x${screen_h}; pixels off the background: ${background}, in the label: ${ink}"
[ "$ink" -gt 60 ] || fail "the Japanese label drew no glyphs ($ink pixels)"
[ "$ink" -lt $((lw * lh / 2)) ] || fail "the label drew solid boxes ($ink pixels)"
[ "$background" -eq "$ink" ] || fail "pixels outside the label are not the form's ($background vs $ink)"

# The dialog: typed text arrives through text input, Enter presses the default button, and
# hiding the dialog makes the main form active again.
timeout -k 2 5 xdotool keydown d && sleep 0.1 && timeout -k 2 5 xdotool keyup d || fail "xdotool d"
await '^DIALOG' 50 || fail "the dialog did not show"
dialog_window="$(timeout -k 2 5 xdotool search --name "^Winner's Name Input\$" 2>/dev/null | head -n 1)"
[ -n "$dialog_window" ] || fail "no dialog window"
sleep 0.3
timeout -k 2 10 xdotool type --delay 50 'ab,c' || fail "xdotool type"
sleep 0.2
timeout -k 2 5 xdotool keydown Return && sleep 0.1 && timeout -k 2 5 xdotool keyup Return ||
  fail "xdotool Return"
await '^NAME ab,c$' 50 || fail "the dialog's OK button did not get the typed name"
await '^ACTIVATE U1$' 50 || fail "the main form did not become active again"

sleep 0.2
timeout -k 2 5 xdotool keydown Escape || fail "xdotool keydown Escape"
sleep 0.1
timeout -k 2 5 xdotool keyup Escape || true
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Esc"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q '^ENDED 0$' "$work/out" || fail "the program did not end through its unload"
echo "real window: OK"
