#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ (libFuzzer, clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) into ./build-fuzz and runs each one for the
# given number of seconds (default 60), starting from its committed corpus
# fuzz/corpus/<harness>. Inputs that add coverage collect in
# build-fuzz/corpus/<harness>; an input that breaks an invariant, crashes,
# leaks or hangs is kept in build-fuzz/findings/<harness>/ and fails the run.
# Prints the executions of each harness.
#
#   ./fuzz.sh [seconds] [harness...]
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
shift || true
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQUILLON_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target quillon_fuzz >/dev/null

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do
    harnesses+=("$(basename "$dir")")
  done
fi

symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
if [ -n "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
# The settings harness writes real files: into memory where there is a
# tmpfs, in a folder of its own that goes with this script.
scratch=$(mktemp -d "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/quillon-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failed=()
printf '%-16s %12s %10s %8s  %s\n' harness executions "exec/s" corpus result
for harness in "${harnesses[@]}"; do
  work="build-fuzz/corpus/$harness"
  findings="build-fuzz/findings/$harness"
  log="build-fuzz/fuzz-$harness.log"
  mkdir -p "$work" "$findings"
  rm -f "$findings"/*
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1
           -artifact_prefix="$findings/")
  if [ -f "fuzz/$harness.dict" ]; then
    options+=(-dict="fuzz/$harness.dict")
  fi
  case "$harness" in
    inidatei|metar_zerlegen|koordinaten) options+=(-max_len=16384) ;;
  esac
  result=ok
  if ! TMPDIR="$scratch" "build-fuzz/fuzz/fuzz_$harness" "${options[@]}" "$work" "fuzz/corpus/$harness" \
      >"$log" 2>&1; then
    result=FINDING
    failed+=("$harness")
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  corpus=$(find "$work" -type f | wc -l)
  printf '%-16s %12s %10s %8s  %s\n' "$harness" "${executions:-?}" "${speed:-?}" "$corpus" "$result"
done

for harness in "${failed[@]}"; do
  echo
  echo "=== $harness: finding (log build-fuzz/fuzz-$harness.log)"
  grep -E -A12 '^\*\*\* invariant broken|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' \
    "build-fuzz/fuzz-$harness.log" | head -n 60 || true
  for input in "build-fuzz/findings/$harness"/*; do
    [ -f "$input" ] || continue
    echo "replay: build-fuzz/fuzz/fuzz_$harness $input"
    echo "keep as a regression input: cp $input fuzz/corpus/$harness/"
  done
done
if [ ${#failed[@]} -ne 0 ]; then
  exit 1
fi
