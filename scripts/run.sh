#!/usr/bin/env bash
# Sets up, builds and starts polozkar against the bundled simulated CATIA session.
# Without a display it says so, shows how to run it under Xvfb, and runs the batch smoke script.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
# Only the program: the tests and benchmarks are built by scripts/test.sh.
bash "$here/scripts/build.sh" polozkar
exe="$build/src/app/polozkar"
session="$here/examples/session-sample.json"
progdir="${POLOZKAR_PROGRAM_DIR:-$build/program}"
mkdir -p "$progdir/Tabulky"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To see the window, run it under Xvfb, for example:"
  echo "  xvfb-run -a $exe --catia-session $session --program-dir $progdir"
  echo "or, with a window manager that gives the window its title bar and buttons:"
  echo "  xvfb-run -a sh -c 'openbox & exec \"\$@\"' sh $exe --catia-session $session --program-dir $progdir"
  echo
  echo "Running the batch smoke script instead (examples/smoke.batch):"
  exec "$exe" --catia-session "$session" --program-dir "$progdir" \
    --settings "$progdir/settings.ini" --batch "$here/examples/smoke.batch"
fi
exec "$exe" --catia-session "$session" --program-dir "$progdir" "$@"
