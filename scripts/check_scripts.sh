#!/usr/bin/env bash
# Fails when shellcheck finds a fault in any tracked shell script (installs shellcheck first).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh
install_missing check-scripts shellcheck
mapfile -t scripts < <(git ls-files '*.sh' '*.sh.in' '.ci/run')
shellcheck -x -P SCRIPTDIR "${scripts[@]}"
echo "check-scripts: ${#scripts[@]} scripts clean"
