#!/usr/bin/env bash
# Installs what is missing, builds Quillon and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quillon is built, but no display is available: start it from a desktop session with ./build/src/quillon"
  exit 0
fi
exec ./build/src/quillon
