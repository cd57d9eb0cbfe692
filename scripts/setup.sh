#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR BUILD_TYPE [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-build}"
build_type="${2:-Release}"
shift $(( $# > 2 ? 2 : $# ))

packages=(
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-dejavu-core
  xvfb xauth x11-utils xdotool x11-apps imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@"
cmake --build "$root/$build_dir"
