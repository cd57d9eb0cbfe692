#!/usr/bin/env bash
# The real program where no display can be reached: DISPLAY unset, and DISPLAY naming a server
# that does not run. It must say so on standard error, end with a non-zero status, and leave
# the score picture as it was.
# Usage: tests/shell/no_display_test.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: no_display_test.sh BUILD_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

cp "$build/quillon" "$work/"
cp -r "$build/bmp" "$build/se" "$work/"
score="$work/bmp/tokuten.bmp"
cp "$score" "$work/score-before.bmp"
touch -d '2000-01-01' "$score"

# A display number that no server holds.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

check() {  # name, then the environment's DISPLAY ("" for unset)
  local status=0
  if [ -z "$2" ]; then
    (unset DISPLAY; timeout -k 5 20 "$work/quillon") >"$work/out" 2>"$work/err" || status=$?
  else
    DISPLAY="$2" timeout -k 5 20 "$work/quillon" >"$work/out" 2>"$work/err" || status=$?
  fi
  [ "$status" -ne 0 ] || { echo "FAIL ($1): exit status 0"; cat "$work/err"; exit 1; }
  [ "$status" -ne 124 ] || { echo "FAIL ($1): the program hung"; exit 1; }
  grep -q "no display could be opened" "$work/err" ||
    { echo "FAIL ($1): standard error does not say so:"; cat "$work/err"; exit 1; }
  grep -q "DISPLAY=" "$work/err" || { echo "FAIL ($1): no word on how to give it one"; exit 1; }
  cmp -s "$score" "$work/score-before.bmp" || { echo "FAIL ($1): the score picture changed"; exit 1; }
  [ "$(stat -c %Y "$score")" -lt "$(date -d 2001-01-01 +%s)" ] ||
    { echo "FAIL ($1): the score picture was written"; exit 1; }
  echo "$1: $(head -n 1 "$work/err")"
}

check "DISPLAY unset" ""
check "DISPLAY=:$free_display, no server" ":$free_display"
echo "no-display test passed"
