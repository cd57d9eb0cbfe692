#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
# Usage: scripts/setup.sh [--tests] BUILD_DIR BUILD_TYPE [extra cmake args...]
#   without --tests: what the game needs, and the game with its pictures and sounds only;
#   with --tests: also the test and benchmark tools, and every target.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
with_tests=0
if [ "${1:-}" = "--tests" ]; then
  with_tests=1
  shift
fi
build_dir="${1:-build}"
build_type="${2:-Release}"
shift $(( $# > 2 ? 2 : $# ))

# What building and playing the game needs: the compiler and build tools, SDL2 with its mixer
# and fonts, fontconfig, cairo (the picture generator) and the Japanese and Latin fonts.
game_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev
  fonts-ipafont-gothic fonts-dejavu-core
)
# What the tests and benchmarks add: GoogleTest and Google Benchmark, clang for the fuzzer, and
# an X server with the tools that drive the real window and read its screenshots.
test_packages=(
  clang libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool x11-apps imagemagick
)
packages=("${game_packages[@]}")
((with_tests)) && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

options=(-DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF)
((with_tests)) && options=(-DQUILLON_BUILD_TESTS=ON -DQUILLON_BUILD_BENCH=ON)
cmake -S "$root" -B "$root/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${options[@]}" "$@"
cmake --build "$root/$build_dir"
