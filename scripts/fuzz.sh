#!/usr/bin/env bash
# A bounded fuzzing run of the score picture reader (clang's libFuzzer), seeded with a real
# score picture written by the game's own encoder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLON_FUZZ=ON -DQUILLON_SANITIZE=ON -DQUILLON_BUILD_BENCH=OFF -DQUILLON_BUILD_TESTS=ON >/dev/null
ninja -C build-fuzz halloffame_fuzz quillon_scoregen
mkdir -p build-fuzz/fuzz-corpus
[ -f build-fuzz/fuzz-corpus/tokuten.bmp ] || build-fuzz/assets/quillon_scoregen build-fuzz/fuzz-corpus/tokuten.bmp
timeout -k 10 $((seconds + 60)) build-fuzz/tests/halloffame/fuzz/halloffame_fuzz \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 build-fuzz/fuzz-corpus
