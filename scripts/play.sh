#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" build Release
exec "$root/build/quillon"
