#!/usr/bin/env bash
# The checks that need a real X display: the program and its windows under Xvfb, with no
# window manager, as on a bare X server. Run by scripts/test.sh after the headless tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# Xvfb picks a free display itself and tells us its number, so parallel runs never collide.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/tmp/quillon-xvfb.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$display_file")"
for _ in $(seq 50); do timeout 5 xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

echo "-- the game under X: title, panel, a game started, Esc, the score picture"
timeout -k 10 300 bash tests/shell/real_window_test.sh build

echo "-- window tests under CTest"
(cd build && timeout -k 10 600 ctest --output-on-failure -L real-window)
