#!/usr/bin/env bash
# Installs the Debian 12 packages Quillon needs to build, test and run, and
# any further packages named as arguments (./bench.sh names its own).
# Only what is missing is installed; uses sudo when not running as root.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgeographiclib-dev
  googletest libgtest-dev
  fonts-wine fonts-dejavu-core
  locales
  # the sanitizer and fuzz builds: clang, its runtimes, llvm-symbolizer
  clang libclang-rt-14-dev llvm-14
  libqt6svg6 librsvg2-bin
  desktop-file-utils appstream dpkg-dev
  # cpack -G DEB runs file on every packaged file to find the programs whose
  # libraries dpkg-shlibdeps turns into dependencies
  file
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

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
