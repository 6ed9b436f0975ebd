#!/usr/bin/env bash
# Cross-builds the Windows program (scripts/build-windows.sh) and runs its tests under Wine in
# the build's own Wine prefix (build-windows/wine, decimal point "."), the COM tests once more in
# a second one with the Czech decimal comma (build-windows/wine-comma), headless, with the ANSI
# code page 1250; then the setup program in a fresh prefix of its own
# (tests/installer/setup_test.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_WINDOWS_BUILD_DIR:-$here/build-windows}"
bash "$here/scripts/build-windows.sh"

# Wine's servers of the two prefixes (decimal "." and ",") end with the tests, also when they
# fail.
stop_wine() {
  WINEPREFIX="$build/wine" wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$build/wine-comma" wineserver -k >/dev/null 2>&1 || true
}
trap stop_wine EXIT
# A local test server of an earlier build may still wait for clients: the tests get this build's.
stop_wine
# The prefixes are made before the parallel tests start; each test then starts in a moment.
"$build/wine-run.sh" cmd /c exit </dev/null >/dev/null 2>&1
"$build/wine-run-comma.sh" cmd /c exit </dev/null >/dev/null 2>&1
# Wine's own loader now and then asserts in ld.so while a finished test process exits
# ("Inconsistency detected by ld.so: dl-fini.c"), after the test has passed; a test that fails
# is run once more, and a real failure fails twice.
# The tests that needed the second try are listed at the end, whatever the outcome.
ctest_log="$build/ctest-windows.log"
status=0
ctest --test-dir "$build" --output-on-failure --parallel "${POLOZKAR_JOBS:-$(nproc)}" --timeout 300 \
  --repeat until-pass:2 2>&1 | tee "$ctest_log" || status=$?
mapfile -t retried < <(grep -v '\*\*\*Skipped' "$ctest_log" |
  sed -n -E 's/^[0-9 /]*Test +#[0-9]+: ([^ ]+) .*\*\*\*.*/\1/p' | sort -u)
if [ ${#retried[@]} -gt 0 ]; then
  echo "test-windows: tests that failed their first try:"
  printf '  %s\n' "${retried[@]}"
else
  echo "test-windows: no test needed a second try"
fi
[ "$status" -eq 0 ] || exit "$status"

# Wine's loader may assert at a process's exit here too: a failed run is tried once more.
setup_test=(bash "$here/tests/installer/setup_test.sh" "$here" "$here/dist/polozkar-setup-x64.exe"
  "$here/dist/polozkar-windows-x64.zip" "$build/tests/installer_probe.exe")
"${setup_test[@]}" || "${setup_test[@]}"
