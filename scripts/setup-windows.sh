#!/usr/bin/env bash
# Installs what the Windows cross build and its tests under Wine need, on top of scripts/setup.sh:
# the mingw-w64 compiler, Wine, Debian's GoogleTest sources, and the Czech locale that gives
# Wine the code page 1250. Only missing packages are installed.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64 wine64 wine googletest locales zip xz-utils
  qt6-base-dev-tools qt6-translations-l10n nlohmann-json3-dev ninja-build cmake
)

. "$(dirname "$0")/lib/packages.sh"
install_missing setup-windows "${packages[@]}"

# Wine takes its ANSI code page from LC_ALL; without the generated locale it silently uses 1252.
if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
  echo "setup-windows: generating the cs_CZ.UTF-8 locale"
  as_root sed -i 's/^# *\(cs_CZ.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
echo "setup-windows: all packages present"
