#!/usr/bin/env bash
# --save-session writes the simulated session's state; loading it again gives the same state.
set -euo pipefail
exe="$1"; src="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
run() { "$exe" --program-dir "$work" --settings "$work/s.ini" "$@"; }
echo 'dump catia' | run --catia-session "$src/examples/session-sample.json" \
  --save-session "$work/saved.json" --batch - >"$work/first"
grep -q '"Product1.CATProduct"' "$work/saved.json"
echo 'dump catia' | run --catia-session "$work/saved.json" --batch - >"$work/second"
diff -u "$work/first" "$work/second"
tail -n +2 "$work/first" | diff -u "$work/saved.json" - >/dev/null || {
  echo "dump catia and the saved file differ"; exit 1; }
echo "session_state: 1 passed, 0 failed"
