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

# The machine is shared and its load moves from second to second. So the two sides take turns,
# three times, and each pass times every operation in several short rounds that take the
# operations in turn (random interleaving on the C++ side); the report reads each operation's
# median over all its rounds. A burst of load then touches a few rounds of both sides instead
# of the whole of one operation or one side.
for pass in 1 2 3; do
  "$build/bench/scientific_notation_bench" --operands-out="$work/operands.txt" --benchmark_format=json --benchmark_min_time=0.1 \
    --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true >"$work/cpp$pass.json"
  NODE_PATH="$work/node_modules" node --expose-gc "$here/bench.js" "$work/operands.txt" 3 >"$work/js$pass.json"
done
# Each C++ iteration walks the whole operand set, one pair a line.
pairs="$(wc -l <"$work/operands.txt")"
node "$here/report.js" "$pairs" "$work"/cpp[123].json -- "$work"/js[123].json
