#!/usr/bin/env bash
# Start-up to the first drawn frame of the splash, from a warm disk cache: the window game on a
# fresh data folder draws one frame, writes it and quits; the median wall time of 11 runs
# (after one run that warms the cache) is an upper bound, since it includes writing the PNG, the
# save on quit and the teardown. Target: under 300 ms.
#
#   scripts/desktop_startup.sh [GAME]
set -euo pipefail
game=${1:-./build/release/chainworks}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
run() {
  rm -rf "$work/data"
  local start end
  start=$(date +%s%N)
  "$game" --data-dir "$work/data" --screenshot "$work/first.png" --frames 1 >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
run >/dev/null
times=$(for _ in $(seq 11); do run; done | sort -n)
median=$(echo "$times" | sed -n 6p)
echo "start-up to the first splash frame: median ${median} ms of 11 runs (target under 300 ms)"
