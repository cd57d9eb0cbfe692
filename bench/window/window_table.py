#!/usr/bin/env python3
"""The table of run_window_benchmarks.sh, from its RESULT lines.

Usage: window_table.py RESULTS ROUNDS STARTUP_ROUNDS SECONDS
RESULTS holds one line per run: env=<environment> program=<name> key=value ...
"""
import statistics
import sys
import textwrap
rows = [dict(kv.split("=", 1) for kv in line.split()) for line in open(sys.argv[1])]
rounds, startup_rounds, seconds = sys.argv[2], sys.argv[3], int(sys.argv[4])

def pick(env, program, mode=None):
    return [r for r in rows if r["env"] == env and r["program"] == program
            and (mode is None or r.get("mode") == mode)]

def med(runs, key):
    return statistics.median(float(r[key]) for r in runs)

def spread(runs, key):
    values = sorted(float(r[key]) for r in runs)
    return f"{values[0]:.2f} to {values[-1]:.2f}"

headless = pick("headless", "headless")[0]
for env in ("default", "software"):
    anchor = pick(env, "anchor")
    playing = pick(env, "game", "playing")
    heaviest = pick(env, "game", "heaviest")
    bare = pick(env, "bare")
    frame = pick(env, "game", "frame")
    whole = pick(env, "game", "whole")[0]
    label = ("SDL's default environment" if env == "default" else
             "both on SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0")
    print()
    print(f"### {label} (renderer: game {playing[0]['renderer']}, "
          f"SDL programs {anchor[0]['renderer']})")
    print()
    print("| figure | game | SDL program | ratio | aim | compares |")
    print("|---|---|---|---|---|---|")
    a_cpu, a_x = med(anchor, "cpu_ms_per_frame"), med(anchor, "x_server_cpu_ms_per_frame")
    a_period = f"{med(anchor, 'period_median_ms'):.2f} / {med(anchor, 'period_p99_ms'):.2f} ms"
    for name, runs, what in (
            ("playing", playing, "normal play from the start (seed 7)"),
            ("heaviest stretch", heaviest, "the heaviest frame over and over")):
        g_cpu, g_x = med(runs, "cpu_ms_per_frame"), med(runs, "x_server_cpu_ms_per_frame")
        print(f"| CPU per frame, {name} | {g_cpu:.2f} ms (X server {g_x:.2f}) | "
              f"{a_cpu:.2f} ms (X server {a_x:.2f}) | {g_cpu / a_cpu:.2f} | at most 1.0 | "
              f"the game's process in {what} against the sprite anchor's |")
    for name, runs in (("playing", playing), ("heaviest stretch", heaviest)):
        print(f"| frame period, {name}: median / p99 | {med(runs, 'period_median_ms'):.2f} / "
              f"{med(runs, 'period_p99_ms'):.2f} ms | {a_period} | | p99 at most 15 ms | "
              "present to present, game against the sprite anchor |")
    watched = [r for r in pick(env, "watch")]
    g_start = statistics.median(float(r["first_picture_ms"]) for r in watched if r["of"] == "game")
    b_start = statistics.median(float(r["first_picture_ms"]) for r in watched if r["of"] == "bare")
    print(f"| start-up to the first full window | {g_start:.1f} ms | {b_start:.1f} ms | "
          f"{g_start / b_start:.2f} | at most 1.5 | the program's start to its first picture on "
          "the screen, seen from outside: the game's title and panel against a bare window |")
    w_peak, h_peak = float(whole["peak_rss_mib"]), float(headless["peak_rss_mib"])
    print(f"| peak resident, a whole game | {w_peak:.1f} MiB | headless {h_peak:.1f} MiB "
          f"(bare window {med(bare, 'peak_rss_mib'):.1f}) | +{w_peak - h_peak:.1f} MiB | "
          f"at most +20 MiB | one game ({whole['frames']} frames to {whole['end']}) in the "
          "window against the same game headless |")
    f_ms, c_ms = med(frame, "frame_ms"), med(frame, "copies_ms")
    print(f"| heaviest frame with its present / three copies | {f_ms:.2f} ms | memcpy "
          f"{c_ms:.2f} ms | {med(frame, 'frame_over_copies'):.2f} "
          f"({spread(frame, 'frame_over_copies')}) | below 1.5 | the frame and its present "
          "against three play-area copies, timed in turn |")
wholes = {env: pick(env, "game", "whole")[0] for env in ("default", "software")}
paced = int(wholes["default"]["frames"]) * 14 / 1000
frames = pick("default", "game", "frame")
notes = [
    f"A real 1920 x 1080 window under Xvfb with no window manager. Medians of {rounds} rounds "
    f"run in turn ({startup_rounds} for start-up). What the rows compare:",
    "- CPU per frame: user + system time of every thread of the process (a software OpenGL's "
    "threads too) over 300 frames after 45 of warm-up, divided by 300; the X server's own CPU "
    "per frame beside it. The sprite anchor (window_sprite_anchor) draws a scrolling "
    "1701 x 1080 background and 600 moving colour-keyed 32 x 32 sprites with SDL_RenderCopy "
    "through SDL's default renderer, paced as the game is (at least 14 ms a frame, 1 ms "
    "sleeps, the unsigned tick difference). Playing: the game from its start with random "
    "moves, mostly firing, now and then a weapon switch (the soak's key script, seed 7). "
    "Heaviest stretch: the boss fully lowered with every part in play and every pool full, "
    "that state put back before each frame.",
    "- Frame period: from one frame's present to the next.",
    "- Start-up: from the program's start (fork and exec, loading included) to the moment its "
    "first picture shows in the middle of the screen, timed from outside by "
    "window_first_picture_watch polling that pixel: the game's whole title screen and panel "
    "(every sound opened and the score picture read before it; the play surfaces and sheets, "
    "which nothing shows until Enter, are made just after it), against a bare SDL program "
    "(window_bare) opening a window of the screen's size and showing it with one present.",
    "- Peak resident: the process's peak over the game memory benchmark's whole game of random "
    "play (seed 20) in the real window, against the same game on the headless platform. The "
    "window's game runs unpaced on a counting clock "
    f"({wholes['default']['seconds']} s and {wholes['software']['seconds']} s here instead of "
    f"{paced:.0f} s paced): every frame is still drawn and presented, and pacing holds no "
    "memory.",
    "- Heaviest frame: the frame's twelve steps and its present to the screen, against memcpy "
    f"of three play-area frames ({frames[0]['play_area']} x 4 bytes each, each its own source "
    f"and destination), {frames[0]['pairs']} pairs timed in turn in one run, each first in "
    f"every other pair; medians, the range over {len(frames)} runs.",
]
print()
for note in notes:
    print(textwrap.fill(note, width=96, subsequent_indent="  " if note.startswith("- ") else ""))
print()
print(f"The script took {seconds // 60} min {seconds % 60} s.""")
