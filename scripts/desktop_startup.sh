#!/usr/bin/env bash
# Start-up of the window beside its floor, measured side by side in one run from a warm disk
# cache. The floor is a bare SDL program that opens a window and presents once
# (bench/bare_sdl_window). Both say when their first frame was presented
# (CHAINWORKS_FIRST_FRAME_CLOCK), so the time from launching the process to the first frame on
# screen is read for each. The game starts on a fresh data folder with `--screenshot --frames 2`
# for that figure (its first frame is presented as a player sees it; the picture, whose PNG takes
# longer to write than the frame to draw, is of the second), and with `--screenshot --frames 1`
# for the whole process (draw, write the PNG, save on quit, tear down). Runs alternate game and
# floor; medians of 11 after one warming run each. Target: the game's first frame within 3x the
# floor's. A third program, another build of the game (the version before a change), is timed in
# the same alternation for a before/after figure from one run.
#
#   scripts/desktop_startup.sh [GAME [FLOOR [BEFORE]]]
set -euo pipefail
game=${1:-./build/release/chainworks}
floor=${2:-./build/release/bench/bare_sdl_window}
before=${3:-}
for program in "$game" "$floor" ${before:+"$before"}; do
  [ -x "$program" ] || { echo "desktop_startup: no program at $program (build the release preset)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export CHAINWORKS_FIRST_FRAME_CLOCK=1

# "<microseconds to the first frame> <microseconds to the end>" of one run of the command.
run() {
  rm -rf "$work/data"
  local start end line
  start=$(date +%s%N)
  line=$("$@" 2>&1 >/dev/null | grep -m1 '^first frame at ' || true)
  end=$(date +%s%N)
  [ -n "$line" ] || { echo "desktop_startup: '$*' presented no frame" >&2; exit 1; }
  echo $(((${line##* } - start) / 1000)) $(((end - start) / 1000))
}
first_run() { run "$game" --data-dir "$work/data" --screenshot "$work/first.png" --frames 2; }
whole_run() { run "$game" --data-dir "$work/data" --screenshot "$work/first.png" --frames 1; }
floor_run() { run "$floor"; }
before_run() { run "$before" --data-dir "$work/data" --screenshot "$work/first.png" --frames 2; }

first_run >/dev/null
whole_run >/dev/null
floor_run >/dev/null
: >"$work/first" ; : >"$work/whole" ; : >"$work/floor" ; : >"$work/before"
[ -z "$before" ] || before_run >/dev/null
for _ in $(seq 11); do
  first_run >>"$work/first"
  floor_run >>"$work/floor"
  whole_run >>"$work/whole"
  [ -z "$before" ] || before_run >>"$work/before"
done
median() { sort -n | sed -n 6p; }
game_first=$(cut -d' ' -f1 "$work/first" | median)
game_done=$(cut -d' ' -f2 "$work/whole" | median)
floor_first=$(cut -d' ' -f1 "$work/floor" | median)
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
ratio=$(awk -v a="$game_first" -v b="$floor_first" 'BEGIN { printf "%.2f", a / b }')
echo "window start, first frame on screen: median $(ms "$game_first") ms; bare SDL window presenting once (floor): $(ms "$floor_first") ms; ratio $ratio (target under 3)"
echo "window start, process done (--screenshot --frames 1): median $(ms "$game_done") ms"
if [ -n "$before" ]; then
  before_first=$(cut -d' ' -f1 "$work/before" | median)
  echo "before ($before): first frame median $(ms "$before_first") ms, ratio $(awk -v a="$before_first" -v b="$floor_first" 'BEGIN { printf "%.2f", a / b }')"
fi
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
awk -v r="$ratio" 'BEGIN { exit !(r < 3) }'
