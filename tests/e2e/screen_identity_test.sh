#!/usr/bin/env bash
# The picture on the screen is the game's, pixel for pixel. The probe plays the real game in a
# real window to a chosen frame and holds it there; a screenshot of the whole screen must equal
# the headless runner's picture of the same frame of the same game, every pixel. Three
# pictures: the title before Enter, a frame of play with sprites and the panel, and the boss;
# each in the way the game picks, and with SDL's software renderer and OpenGL asked for by
# name. A difference is described by where it lies: which controls, how many pixels, how far
# off.
#
# Usage: screen_identity_test.sh BUILD_DIR PROBE
# With QUILLON_SCREEN_KEEP=1 the pictures of a failed run stay in /tmp for a look.
# Needs $DISPLAY on a 1920 x 1080 screen (scripts/window_tests.sh starts one); without a
# display it exits 77 (skipped). Needs ImageMagick, x11-utils and python3. Every wait is bounded.
set -uo pipefail
build="$(cd "${1:?usage: screen_identity_test.sh BUILD_DIR PROBE}" && pwd)"
probe="${2:?usage: screen_identity_test.sh BUILD_DIR PROBE}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$here/../support/real_window.sh"
real_window_setup "screen identity test" import convert xdpyinfo python3

work="$(mktemp -d /tmp/quillon-screen-XXXXXX)"
probe_pid=""
keep=""
cleanup() {
  exec 4>&- 2>/dev/null
  if [ -n "$probe_pid" ] && kill -0 "$probe_pid" 2>/dev/null; then kill "$probe_pid"; fi
  if [ -n "$keep" ] && [ -n "${QUILLON_SCREEN_KEEP:-}" ]; then
    echo "pictures kept in $work"
  else
    [ -n "$keep" ] && echo "(QUILLON_SCREEN_KEEP=1 keeps the pictures)"
    rm -rf "$work"
  fi
}
trap cleanup EXIT

size="$(timeout -k 2 10 xdpyinfo | awk '/dimensions:/ {print $2}')"
if [ "$size" != "1920x1080" ]; then
  echo "FAIL: the screen is ${size:-unknown}; the pictures are made at 1920x1080"
  exit 1
fi

# Both runs read one private copy of the program's folders.
mkdir -p "$work/game"
cp -r "$build/bmp" "$build/se" "$work/game/"
assets="$work/game"

# Waits up to $2 tenths of a second for a line matching $1 in the probe's output.
await() {
  for _ in $(seq "$2"); do
    grep -q "$1" "$work/probe.out" 2>/dev/null && return 0
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Runs the probe with the given options until it holds its picture, then screenshots the
# screen to $1 and lets the probe go. The probe's CONTROL lines stay in $work/probe.out.
screen_of() {
  local shot="$1"
  shift
  rm -f "$work/probe.in" "$work/probe.out" "$work/probe.err"
  mkfifo "$work/probe.in"
  timeout -k 5 120 "$probe" --assets "$assets" "$@" <"$work/probe.in" >"$work/probe.out" \
    2>"$work/probe.err" &
  probe_pid=$!
  exec 4>"$work/probe.in"
  if ! await '^READY' 900; then
    echo "the probe did not hold its picture:"
    cat "$work/probe.out" "$work/probe.err"
    return 1
  fi
  # The present has been made; give the X server a moment to take the last requests.
  sleep 0.5
  timeout -k 2 30 import -window root "$shot" || { echo "no screenshot"; return 1; }
  exec 4>&-
  local status=0
  wait "$probe_pid" || status=$?
  probe_pid=""
  [ "$status" -eq 0 ] || { echo "the probe ended with status $status:"; cat "$work/probe.err"; return 1; }
}

# Compares two pictures of the screen, every pixel. Prints how many pixels differ and where:
# for each control shown (from the probe's CONTROL lines; a pixel counts for the innermost
# control holding it, or for the form itself), the pixels that differ, their bounding box and
# the largest difference of one colour channel. Exits 0 only when no pixel differs.
describe_difference() {
  convert "$1" -depth 8 "rgb:$work/a.rgb" && convert "$2" -depth 8 "rgb:$work/b.rgb" || return 2
  python3 - "$work/a.rgb" "$work/b.rgb" "$work/probe.out" <<'PY'
import sys
width, height = 1920, 1080
a = open(sys.argv[1], "rb").read()
b = open(sys.argv[2], "rb").read()
if len(a) != len(b) or len(a) != width * height * 3:
    print(f"  the pictures differ in size ({len(a)} and {len(b)} bytes)")
    sys.exit(1)
controls = []
for line in open(sys.argv[3]):
    f = line.split()
    if f and f[0] == "CONTROL":
        x, y, w, h = map(int, f[2:6])
        controls.append((w * h, f[1], x, y, w, h))
controls.sort()
areas = {}
total = 0
row_bytes = width * 3
for y in range(height):
    ra = a[y * row_bytes:(y + 1) * row_bytes]
    rb = b[y * row_bytes:(y + 1) * row_bytes]
    if ra == rb:
        continue
    for x in range(width):
        pa = ra[3 * x:3 * x + 3]
        pb = rb[3 * x:3 * x + 3]
        if pa == pb:
            continue
        total += 1
        name = "the form (no control)"
        for _, n, cx, cy, cw, ch in controls:
            if cx <= x < cx + cw and cy <= y < cy + ch:
                name = n
                break
        e = areas.setdefault(name, [0, x, y, x, y, 0])
        e[0] += 1
        e[1], e[2] = min(e[1], x), min(e[2], y)
        e[3], e[4] = max(e[3], x), max(e[4], y)
        e[5] = max(e[5], max(abs(pa[i] - pb[i]) for i in range(3)))
if total == 0:
    print("  every pixel equal")
    sys.exit(0)
print(f"  {total} pixels differ")
for name, (n, x0, y0, x1, y1, d) in sorted(areas.items(), key=lambda kv: -kv[1][0]):
    size = next(((w, h) for _, c, _x, _y, w, h in controls if c == name), None)
    share = f", {100.0 * n / (size[0] * size[1]):.1f}% of it" if size else ""
    print(f"    {name}: {n} pixels{share}, in {x1 - x0 + 1}x{y1 - y0 + 1}+{x0}+{y0}, "
          f"largest channel difference {d}")
sys.exit(1)
PY
}

failures=0
check() {
  local name="$1" environment="$2" probe_args="$3" runner_args="$4" runner_picture="$5"
  echo "== $name, $environment"
  local shot="$work/${name}_${environment}_screen.png"
  # shellcheck disable=SC2086
  if ! screen_of "$shot" $probe_args; then
    failures=$((failures + 1)); keep=1; return
  fi
  if [ ! -f "$work/$runner_picture" ]; then
    # shellcheck disable=SC2086
    timeout -k 5 120 "$build/quillon_runner" --assets "$assets" $runner_args \
      --bmp-prefix "$work/${name}_" 2>"$work/runner.err" ||
      { echo "the runner failed:"; cat "$work/runner.err"; failures=$((failures + 1)); keep=1; return; }
  fi
  grep '^RENDERER' "$work/probe.out" | sed 's/^/  /'
  if ! describe_difference "$shot" "$work/$runner_picture"; then
    failures=$((failures + 1)); keep=1
  fi
}

play="--seed 7 --script $here/screen_play.txt"
boss="$play --start-frame 10450 --levels 3,2,4"
# default: what the game picks here (no graphics card: the window's image in shared memory);
# software: SDL's software renderer asked for by name; opengl: a GPU renderer asked for by name,
# which takes the streaming-texture way even where the OpenGL is a software one.
for environment in default software opengl; do
  case "$environment" in
    software) export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ;;
    opengl) export SDL_RENDER_DRIVER=opengl && unset SDL_FRAMEBUFFER_ACCELERATION ;;
  esac
  check title "$environment" "--title" "--frames 0 --title-shot $work/title.bmp" title.bmp
  check play "$environment" "$play --frame 420" "$play --frames 421 --screenshots 420" \
    play_screen_420.bmp
  check boss "$environment" "$boss --frame 250" "$boss --frames 251 --screenshots 250" \
    boss_screen_250.bmp
done

if [ "$failures" -ne 0 ]; then
  echo "screen identity: $failures of 9 pictures differ from the game's"
  exit 1
fi
echo "screen identity: OK"
