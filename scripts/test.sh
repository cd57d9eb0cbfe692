#!/usr/bin/env bash
# Sets up, builds and runs every test: the headless suite, then the real-window checks under
# Xvfb. Each part ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --tests build Release
(
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  cd "$root/build"
  timeout -k 10 900 ctest --output-on-failure -j "$(nproc)" -LE real-window "$@"
)
bash "$root/scripts/window_tests.sh"
