#!/usr/bin/env python3
"""Times the game binary's start-up on a late-game save, to the first frame of the game scene,
against an empty SDL program (window, SDL_ttf with a font, one clear and present, quit), both with
SDL's offscreen driver. Prints the medians of several runs, taken in turn, and their ratios.

Usage: bench/startup-ratio.py [BUILD_DIR] [RUNS] [--economy]   (defaults: build/dev, 9)
With --economy the save is the late economy's (businesses, cars, deposits, investments, boosters).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME_LINE = "First frame of the scene"


def run_game(binary, save_folder, work):
    home = os.path.join(work, "home")
    shutil.rmtree(home, ignore_errors=True)
    shutil.copytree(save_folder, home)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", LIFESIM_DATA_HOME=home)
    start = time.perf_counter()
    process = subprocess.Popen([binary, "--quit-in-game"], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    first_frame = None
    for line in process.stdout:
        if first_frame is None and FIRST_FRAME_LINE in line:
            first_frame = time.perf_counter() - start
    code = process.wait()
    whole = time.perf_counter() - start
    if code != 0 or first_frame is None:
        sys.exit(f"the game did not reach its game scene (exit code {code})")
    return first_frame, whole


def run_empty(binary):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    start = time.perf_counter()
    subprocess.run([binary], env=env, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    args = [a for a in sys.argv[1:] if a != "--economy"]
    economy = len(args) != len(sys.argv) - 1
    build = args[0] if len(args) > 0 else "build/dev"
    runs = int(args[1]) if len(args) > 1 else 9
    game = os.path.join(build, "lifesim")
    empty = os.path.join(build, "bench", "EmptySdlProgram")
    writer = os.path.join(build, "bench", "WriteLateGameSave")
    with tempfile.TemporaryDirectory(prefix="lifesim-startup-") as work:
        save = os.path.join(work, "save")
        subprocess.run([writer] + (["--economy"] if economy else []) + [save], check=True)
        run_game(game, save, work)  # warm the file cache
        run_empty(empty)
        firsts, wholes, empties = [], [], []
        for _ in range(runs):
            first, whole = run_game(game, save, work)
            firsts.append(first)
            wholes.append(whole)
            empties.append(run_empty(empty))
    first, whole, base = (statistics.median(v) * 1000.0 for v in (firsts, wholes, empties))
    print(f"empty SDL program:                  {base:8.1f} ms")
    print(f"game to its first game-scene frame: {first:8.1f} ms  ratio {first / base:5.2f}")
    print(f"game, whole process:                {whole:8.1f} ms  ratio {whole / base:5.2f}")


if __name__ == "__main__":
    main()
