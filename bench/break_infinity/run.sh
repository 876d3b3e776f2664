#!/usr/bin/env bash
# Big numbers against break_infinity.js, side by side in one run on the same operands.
# Builds the release benchmark, installs break_infinity.js from npm into a temporary folder
# (removed afterwards, never part of the tree), runs both and prints ns/op and the ratio.
# Exits non-zero when add, subtract or multiply is less than 4 times faster, or compare takes
# more than 1.5 times the same loop over plain doubles.
#
#     bench/break_infinity/run.sh            (BUILD_DIR defaults to build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${BUILD_DIR:-$root/build/release}"

"$root/scripts/setup.sh"
# node and npm may come from elsewhere than Debian; only ask for the packages when missing.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  "$root/scripts/setup.sh" bench
fi
# Configured every time, so that a build folder left in another state still measures an
# optimised build without sanitizers; only a new folder gets the tests turned off.
first=()
[ -f "$build/CMakeCache.txt" ] || first=(-G Ninja -DCHAINWORKS_BUILD_TESTS=OFF)
cmake -S "$root" -B "$build" "${first[@]}" -DCMAKE_BUILD_TYPE=Release -DCHAINWORKS_SANITIZE=OFF \
  -DCHAINWORKS_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target scientific_notation_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Progress goes away, errors stay visible.
npm install --prefix "$work" --no-audit --no-fund --loglevel=error break_infinity.js >/dev/null

"$build/bench/scientific_notation_bench" --operands-out="$work/operands.txt" \
  --benchmark_format=json --benchmark_min_time=0.5 >"$work/cpp.json"
# Each C++ iteration walks the whole operand set, one pair a line.
pairs="$(wc -l <"$work/operands.txt")"
NODE_PATH="$work/node_modules" node "$here/bench.js" "$work/operands.txt" >"$work/js.json"
node "$here/report.js" "$work/cpp.json" "$work/js.json" "$pairs"
