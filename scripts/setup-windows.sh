#!/usr/bin/env bash
# Installs what the Windows cross build and its tests under Wine need, on top of scripts/setup.sh:
# the mingw-w64 compiler, Wine, Debian's GoogleTest sources, the unpackers of the source
# tarballs (xz, bzip2), NSIS for the setup program, librsvg's and icoutils' converters that make
# the program's icon from its SVG, and the Czech locale that gives Wine the code page 1250
# (setup.sh makes it already). Only missing packages are installed.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64 wine64 wine googletest locales zip xz-utils bzip2 nsis librsvg2-bin icoutils
  qt6-base-dev-tools qt6-translations-l10n nlohmann-json3-dev ninja-build cmake
)

. "$(dirname "$0")/lib/packages.sh"
install_missing setup-windows "${packages[@]}"

generate_czech_locale setup-windows
echo "setup-windows: all packages present"
