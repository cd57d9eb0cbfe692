#!/usr/bin/env bash
# The checks that need a real X display: the program and its windows under Xvfb.
# Run by scripts/test.sh after the headless tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# One X server for every real-window check; no window manager, as on a bare Xvfb.
# A display number no other X server holds.
display_number=97
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":${display_number}"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/tmp/quillon-xvfb.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd build && timeout -k 10 300 ctest --output-on-failure -L real-window)
