#!/usr/bin/env bash
# The CPU an idle game costs on screen: starts the window game on a fresh data folder, lets the
# splash pass, then reads the process's own CPU time (user + system, /proc/PID/stat) over
# 30 seconds in which nothing happens, and prints it as a share of one core. Target: under 3 %.
#
#   scripts/desktop_idle_cpu.sh [GAME] [SECONDS]
# With no display it uses SDL's dummy video driver and software renderer (the drawing that
# remains is then the same work, only never shown).
set -euo pipefail
game=${1:-./build/release/chainworks}
seconds=${2:-30}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
"$game" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
sleep 6  # the splash and the first frames of the map
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
# A game started from a script ignores Ctrl-C (SIGINT), so it is asked to quit with SIGTERM.
kill -TERM "$pid"
wait "$pid" || true
awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle game: %.2f %% of one core over %d s (target under 3 %%)\n", (a - b) / hz / s * 100, s }'
