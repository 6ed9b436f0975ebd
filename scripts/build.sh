#!/usr/bin/env bash
# Configures and builds polozkar into build/ (or $POLOZKAR_BUILD_DIR): the targets named, or
# everything (the program, the tests and the benchmarks).
#   scripts/build.sh [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_BUILD_DIR:-$here/build}"
# Configured anew also when an earlier configure stopped halfway (a package was missing then).
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  generator=()
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
echo "build: $build (log in $build/build.log)"
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
if ! cmake --build "$build" --parallel "$(nproc)" "${targets[@]}" >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"
  echo "build: failed"
  exit 1
fi
