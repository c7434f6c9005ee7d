#!/usr/bin/env bash
# Installs what is missing, builds Quillon and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A locale with a decimal comma, built into the build folder, lets the tests
# check that number texts do not follow the process locale.
if [ ! -d build/locale/de_DE.UTF-8 ] && [ -d /usr/share/i18n/locales ]; then
  mkdir -p build/locale
  localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8 >/dev/null 2>&1 || true
fi
if [ -d build/locale/de_DE.UTF-8 ]; then
  export LOCPATH="$PWD/build/locale"
fi
ctest --test-dir build --output-on-failure --timeout 600 "$@"
