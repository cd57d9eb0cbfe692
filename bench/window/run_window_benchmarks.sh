#!/usr/bin/env bash
# The game in a real 1920 x 1080 window under Xvfb (no window manager), measured beside small
# plain SDL programs doing the same kind of work, run in turn (anchor, game, anchor, game ...)
# and summed up as medians, in two environments: SDL's default one, and both programs on SDL's
# software renderer (SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0). Prints a
# table of the figures with their aims. Takes a few minutes.
#
# Usage: bench/window/run_window_benchmarks.sh BUILD_DIR
#   WINDOW_BENCH_ROUNDS   rounds of the in-turn runs (3); start-up takes 5 rounds whatever
#   WINDOW_BENCH_KEEP=1   keeps the raw RESULT lines and prints where
# Needs Xvfb and x11-utils (xdpyinfo). A Release build is the one to measure.
set -euo pipefail
export LC_ALL=C
started=$SECONDS
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:?usage: run_window_benchmarks.sh BUILD_DIR}" && pwd)"
rounds="${WINDOW_BENCH_ROUNDS:-3}"
startup_rounds=5
cmake --build "$build" -j 8 --target window_sprite_anchor window_bare window_game_driver \
  window_first_picture_watch >/dev/null
bin="$build/bench/window"
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")"
[ "$build_type" = Release ] || echo "note: $build is a ${build_type:-default} build; Release is the one to measure" >&2

work="$(mktemp -d /tmp/quillon-window-bench-XXXXXX)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "${WINDOW_BENCH_KEEP:-}" ]; then echo "raw results kept in $work/results"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Our own X server: it picks a free display and writes its number, so nothing else meets it.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do timeout 5 xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
export SDL_AUDIODRIVER=dummy
# The programs also report the X server's CPU time over their measured stretch.
export WINDOW_BENCH_X_SERVER_PID="$xvfb_pid"

# The game reads a private copy of its folders; nothing the build holds is touched.
mkdir -p "$work/game"
cp -r "$build/bmp" "$build/se" "$work/game/"
assets="$work/game"
results="$work/results"
: >"$results"

# Runs one program with its launch time in WINDOW_BENCH_LAUNCH and keeps its RESULT line,
# marked with the environment. Started straight from this shell, with no wrapper process in
# between, so that the start-up figures hold only the program's own launch; a sleeping
# watchdog ends it after three minutes.
run() {
  local environment="$1"
  shift
  WINDOW_BENCH_LAUNCH=$EPOCHREALTIME "$@" >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep 180 &
  local watchdog=$!
  wait -n "$pid" "$watchdog" || true
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "timed out: $*" >>"$work/err"
  fi
  kill "$watchdog" 2>/dev/null || true
  local status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ] || ! grep -q '^RESULT' "$work/out"; then
    echo "failed (status $status): $* (in the $environment environment)" >&2
    cat "$work/err" >&2
    return 1
  fi
  grep '^RESULT' "$work/out" | sed "s/^RESULT /env=$environment /" >>"$results"
}

measure_environment() {
  local e="$1"
  echo "-- $e environment: playing and the heaviest stretch, $rounds rounds in turn" >&2
  for _ in $(seq "$rounds"); do
    run "$e" "$bin/window_sprite_anchor"
    run "$e" "$bin/window_game_driver" --mode playing --assets "$assets"
    run "$e" "$bin/window_sprite_anchor"
    run "$e" "$bin/window_game_driver" --mode heaviest --assets "$assets"
  done
  echo "-- $e environment: start-up, $startup_rounds rounds in turn" >&2
  for _ in $(seq "$startup_rounds"); do
    run "$e" "$bin/window_first_picture_watch" bare "$bin/window_bare"
    run "$e" "$bin/window_first_picture_watch" game "$bin/window_game_driver" --mode startup \
      --assets "$assets"
  done
  echo "-- $e environment: the heaviest frame with its present against three copies" >&2
  for _ in $(seq "$rounds"); do
    run "$e" "$bin/window_game_driver" --mode frame --assets "$assets"
  done
  echo "-- $e environment: a whole game in the window" >&2
  run "$e" "$bin/window_game_driver" --mode whole --assets "$assets"
}

measure_environment default
(
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  measure_environment software
)
echo "-- the same whole game headless" >&2
run headless "$bin/window_game_driver" --mode whole --headless --assets "$assets"

python3 "$root/bench/window/window_table.py" "$results" "$rounds" "$startup_rounds" \
  "$((SECONDS - started))"
