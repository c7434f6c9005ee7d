#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release) into
# ./build-bench and runs them under the offscreen platform in a temporary
# working directory: start-up, keystrokes and peak memory of the window
# against a bare Qt window (the whole-process start-up also on a virtual X
# server, Xvfb), the geodesics against GeographicLib, METAR
# compose and parse. Prints a table of figure, ours, peer, ratio, goal and
# whether the goal is met; the JSON of the run stays in build-bench/results/.
# Extra arguments go to both benchmark programs (for example
# --benchmark_filter=Taste). Takes a few minutes on a 2-core machine.
set -euo pipefail
cd "$(dirname "$0")"
# What only the benchmarks need comes on top of the usual packages: Google
# Benchmark, Python for the summary, and a virtual X server for the start-up
# as on a desktop.
scripts/install-deps.sh libbenchmark-dev python3 xvfb

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLON_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target quillon_bench

root="$PWD"
results="$root/build-bench/results"
mkdir -p "$results"
work="$(mktemp -d)"
xserver=""
trap '[ -n "$xserver" ] && kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"

# A virtual X server on a free display, local connections only; the window
# benchmark starts its whole-process children on it once more. Without it
# that figure is left out.
if command -v Xvfb >/dev/null 2>&1; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xserver=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ -s "$work/display" ]; then
    export QUILLON_BENCH_X_DISPLAY=":$(head -n1 "$work/display")"
  else
    echo "Xvfb did not start; the start-up under X is left out" >&2
  fi
fi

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
