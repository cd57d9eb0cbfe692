#!/usr/bin/env bash
# Builds and runs the game benchmarks (a Release build is the one to measure), then prints the
# README's table of figures from their results.
# Usage: bench/game/run_game_benchmarks.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target game_frame_bench game_startup_bench game_memory_bench
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
out="$(mktemp -d /tmp/quillon-bench-XXXXXX)"
trap 'rm -rf "$out"' EXIT
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
for bench in game_frame_bench game_startup_bench; do
  timeout -k 10 600 "$build/bench/game/$bench" "${repeat[@]}" \
    --benchmark_out="$out/$bench.json" --benchmark_out_format=json
done
timeout -k 10 600 "$build/bench/game/game_memory_bench" \
  --benchmark_out="$out/game_memory_bench.json" --benchmark_out_format=json

python3 - "$out" <<'PY'
import json, sys, os
runs = {}
for name in os.listdir(sys.argv[1]):
    for b in json.load(open(os.path.join(sys.argv[1], name)))["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            runs[b["run_name"].split("/")[0]] = b
def ms(name):
    b = runs[name]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale
frame, copies = ms("BM_WorstFrame"), ms("BM_CopyThreeFrames")
start, window = ms("BM_StartUpToFirstFrame"), ms("BM_OpenAndCloseWindow")
m = runs["BM_ResidentSize"]
print()
print("| figure | measured | aim |")
print("|---|---|---|")
print(f"| heaviest frame at 1920 x 1080 (play area {int(runs['BM_WorstFrame']['play_width'])} x "
      f"{int(runs['BM_WorstFrame']['play_height'])}) | {frame:.2f} ms | within the 14 ms frame |")
print(f"| memcpy of three play-area frames | {copies:.2f} ms | |")
print(f"| heaviest frame / three copies | {frame / copies:.2f} | below 1.5 |")
print(f"| start-up to the first shown frame, headless | {start:.1f} ms | |")
print(f"| a bare window opened, shown and closed | {window:.1f} ms | |")
print(f"| start-up / bare window | {start / window:.1f} | |")
print(f"| resident after 1 / 10 activations | {m['rss_after_1_MiB']:.1f} / "
      f"{m['rss_after_10_MiB']:.1f} MiB (graphics handles {int(m['handles_after_1'])} / "
      f"{int(m['handles_after_10'])}) | no growth |")
print(f"| peak resident, 10 activations and a whole game ({int(m['game_frames'])} frames) | "
      f"{m['peak_rss_MiB']:.1f} MiB | |")
PY
