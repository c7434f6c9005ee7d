#!/usr/bin/env bash
# Builds the core and GUI tests (and the fuzz corpus replays) with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang) into ./build-asan
# and runs them through ctest. Any finding ends its test with a failure.
# Extra arguments go to ctest (for example -R test_affentest).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-asan -DQUILLON_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
# Only what the run needs: the test programs, not the program or the tools.
cmake --build build-asan --parallel "$(nproc)" --target quillon_tests

# Readable stacks, and no leak, overflow or undefined behaviour lets a test
# pass. Qt and fontconfig need no suppressions: a run reports none of their
# allocations as leaked.
symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
if [ -n "$symbolizer" ]; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The locale with a decimal comma of test.sh, built into this folder.
if [ ! -d build-asan/locale/de_DE.UTF-8 ] && [ -d /usr/share/i18n/locales ]; then
  mkdir -p build-asan/locale
  localedef -i de_DE -f UTF-8 build-asan/locale/de_DE.UTF-8 >/dev/null 2>&1 || true
fi
if [ -d build-asan/locale/de_DE.UTF-8 ]; then
  export LOCPATH="$PWD/build-asan/locale"
fi
ctest --test-dir build-asan -L 'core|gui|fuzz' --output-on-failure --timeout 1800 -j "$(nproc)" "$@"
