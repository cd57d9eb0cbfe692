# Sourced by the tests that need a real X display (bash): `real_window_setup NAME TOOL...`
# ends the test as skipped (77) without $DISPLAY, fails when a tool is missing, and sets the
# environment the game is tried in: SDL's own video driver for the display, the dummy sound
# driver unless one is named, and no leak report from a sanitizer build (the X and driver
# libraries keep memory to the end of the process; the game's own leaks are the headless
# tests' business).
real_window_setup() {
  local name="$1"
  shift
  if [ -z "${DISPLAY:-}" ]; then
    echo "$name skipped: no DISPLAY"
    exit 77
  fi
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$name: missing $tool"; exit 1; }
  done
  unset SDL_VIDEODRIVER
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
