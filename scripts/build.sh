#!/usr/bin/env bash
# Configures and builds Quillon in Release into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLON_WERROR="$werror" >/dev/null
cmake --build build --parallel "$(nproc)"
