#!/usr/bin/env python3
"""Start-up of the game without a window, timed as a whole process.

`chainworks --headless --quit-after-frames 1` on a fresh data folder: the process starts, reads
the content, builds the splash scene with the run-long services, runs its first frame (at once,
with no wait before it) and quits. The time from launching the process to its exit is an upper
bound of start-up to the first frame, since it also holds the quit and the teardown. One run
warms the disk cache, then the median of the runs is reported. Target: under 20 ms.

    bench/headless_startup.py [GAME] [--runs N]

GAME defaults to build/release/chainworks. With hyperfine installed (scripts/setup.sh bench)
the same command can be timed with it too:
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

TARGET_MS = 20.0


def time_once(game: str, data: str) -> float:
    shutil.rmtree(data, ignore_errors=True)
    start = time.perf_counter()
    result = subprocess.run([game, "--headless", "--quit-after-frames", "1", "--data-dir", data],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"headless_startup: {game} failed ({result.returncode}): {result.stderr.decode().strip()}")
    return elapsed * 1000.0


def main() -> int:
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Times chainworks --headless to its first frame")
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "release", "chainworks"))
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit(f"headless_startup: no game at {args.game} (build the release preset first)")
    with tempfile.TemporaryDirectory(prefix="chainworks-headless-startup-") as work:
        data = os.path.join(work, "data")
        time_once(args.game, data)
        times = sorted(time_once(args.game, data) for _ in range(max(1, args.runs)))
    median = statistics.median(times)
    print(f"headless start-up to the first frame, whole process: median {median:.1f} ms, "
          f"fastest {times[0]:.1f} ms, slowest {times[-1]:.1f} ms of {len(times)} runs "
          f"(target under {TARGET_MS:.0f} ms)")
    return 0 if median < TARGET_MS else 1


if __name__ == "__main__":
    sys.exit(main())
