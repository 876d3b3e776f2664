#!/usr/bin/env python3
"""Start-up of the game without a window, beside its floor, timed as whole processes.

Four commands, timed side by side in one run (they alternate, so a busy moment of the machine
falls on all of them alike):
  - `chainworks --headless --quit-after-frames 1` on a fresh data folder: the process starts,
    reads the content, builds the splash scene with the run-long services, runs its first frame
    (at once, with no wait before it) and quits; a first start stores the settings it chose
    (language, sound, music), a write that is flushed to the disk;
  - the same on the data folder an earlier run left, as every start after the first one;
  - `chainworks --version`;
  - `chainworks-tools --version`, the floor: a program of the same build that starts and exits.
The time from launching a process to its exit is an upper bound of its start-up. One run of each
warms the disk cache, then the medians are reported with each figure's ratio to the floor.
Targets: every game command within 2x the floor. `--before GAME` times the game commands of
another build (the version before a change) in the same alternation, for a before/after figure
from one run.

    bench/headless_startup.py [GAME [TOOLS]] [--runs N] [--before GAME]

With hyperfine installed (scripts/setup.sh bench) the same commands can be timed with it too:
    hyperfine -N --warmup 3 'build/release/chainworks --headless --quit-after-frames 1 --data-dir /tmp/x'
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET_RATIO = 2.0


def time_once(command, data=None):
    """Wall and CPU (user + system) milliseconds of one run of the command."""
    if data is not None:
        shutil.rmtree(data, ignore_errors=True)
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"headless_startup: {' '.join(command)} failed ({process.returncode}): "
                 f"{process.stderr.read().decode().strip()}")
    process.stderr.close()
    return elapsed * 1000.0, (usage.ru_utime + usage.ru_stime) * 1000.0


def main() -> int:
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Times chainworks --headless and --version beside the tools")
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "release", "chainworks"))
    parser.add_argument("tools", nargs="?", default=os.path.join(root, "build", "release", "chainworks-tools"))
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--before", help="another build of chainworks, timed beside this one")
    args = parser.parse_args()
    for program in (args.game, args.tools) + ((args.before,) if args.before else ()):
        if not os.access(program, os.X_OK):
            sys.exit(f"headless_startup: no program at {program} (build the release preset first)")
    with tempfile.TemporaryDirectory(prefix="chainworks-headless-startup-") as work:
        games = [("", args.game)] + ([("before: ", args.before)] if args.before else [])
        commands = {}
        for label, game in games:
            fresh = os.path.join(work, label + "fresh")
            returning = os.path.join(work, label + "returning")
            headless = [game, "--headless", "--quit-after-frames", "1", "--data-dir"]
            commands[label + "chainworks --headless --quit-after-frames 1 (first start)"] = (headless + [fresh], fresh)
            commands[label + "chainworks --headless --quit-after-frames 1 (later start)"] = (headless + [returning], None)
            commands[label + "chainworks --version"] = ([game, "--version"], None)
        commands["chainworks-tools --version (floor)"] = ([args.tools, "--version"], None)
        times = {name: [] for name in commands}
        for name, (command, folder) in commands.items():
            time_once(command, folder)
        for _ in range(max(1, args.runs)):
            for name, (command, folder) in commands.items():
                times[name].append(time_once(command, folder))
    floor_name = "chainworks-tools --version (floor)"
    wall = {name: statistics.median(run[0] for run in values) for name, values in times.items()}
    cpu = {name: statistics.median(run[1] for run in values) for name, values in times.items()}
    ok = True
    for name in times:
        ratio = wall[name] / wall[floor_name]
        note = ("" if name == floor_name else
                f", {ratio:.2f}x the floor (target under {TARGET_RATIO:.0f}x); CPU {cpu[name] / cpu[floor_name]:.2f}x")
        print(f"{name}: median {wall[name]:.1f} ms wall, {cpu[name]:.1f} ms CPU of {len(times[name])} runs{note}")
        if name != floor_name and not name.startswith("before: ") and ratio >= TARGET_RATIO:
            ok = False
    print(f"load: {' '.join(open('/proc/loadavg').read().split()[:3])} on {os.cpu_count()} cores")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
