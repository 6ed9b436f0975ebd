#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer
# (./build-asan or $POLOZKAR_ASAN_BUILD_DIR) and runs the whole test suite in it. Any
# sanitizer report fails the test that caused it; Qt's known leaks are suppressed by
# scripts/lsan.supp.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_ASAN_BUILD_DIR:-$here/build-asan}"
jobs="${POLOZKAR_JOBS:-$(nproc)}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1 and line tables only: the reports keep their lines, the build stays quick.
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DPOLOZKAR_SANITIZE=ON \
    -DPOLOZKAR_BUILD_BENCH=OFF >/dev/null
fi
echo "sanitize: building $build (log in $build/build.log)"
if ! cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"
  echo "sanitize: build failed"
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600
