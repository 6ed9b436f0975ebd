#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running polozkar need, and the Czech
# locale that the tests of regional number forms run under.
# Only missing packages are installed, so a second run takes a moment.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libxcb1-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev libminizip-dev zlib1g-dev unzip zip
  xvfb xauth x11-utils openbox imagemagick fonts-dejavu-core poppler-utils
  clang libclang-rt-14-dev clang-format locales
)

. "$(dirname "$0")/lib/packages.sh"
install_missing setup "${packages[@]}"
generate_czech_locale setup
echo "setup: all packages present"
