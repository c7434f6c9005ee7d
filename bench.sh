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
scripts/install-deps.sh

# What only the benchmarks need, installed the way scripts/install-deps.sh
# installs the rest.
packages=(libbenchmark-dev python3)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      as_root=(sudo)
    else
      echo "error: need root or sudo to install: ${missing[*]}" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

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
