#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release) into
# ./build-bench and runs them under the offscreen platform in a temporary
# working directory: start-up, keystrokes and peak memory of the window
# against a bare Qt window, the geodesics against GeographicLib, METAR
# compose and parse. Prints a table of figure, ours, peer, ratio, goal and
# whether the goal is met; the JSON of the run stays in build-bench/results/.
# Extra arguments go to both benchmark programs (for example
# --benchmark_filter=Taste). Takes a few minutes on a 2-core machine.
set -euo pipefail
cd "$(dirname "$0")"
# What only the benchmarks need comes on top of the usual packages.
scripts/install-deps.sh libbenchmark-dev python3

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLON_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target quillon_bench

root="$PWD"
results="$root/build-bench/results"
mkdir -p "$results"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"

# Five repetitions of each benchmark in random order, so that a peer and
# its figure see the same load of the machine; the summary takes medians.
options=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
         --benchmark_display_aggregates_only=true --benchmark_out_format=json)
cd "$work"
"$root/build-bench/bench/quillon_bench_kern" "${options[@]}" \
  --benchmark_out="$results/kern.json" "$@"
"$root/build-bench/bench/quillon_bench_fenster" "${options[@]}" \
  --benchmark_out="$results/fenster.json" "$@"
cd "$root"

echo
python3 bench/zusammenfassung.py "$results/kern.json" "$results/fenster.json"
