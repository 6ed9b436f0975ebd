#!/usr/bin/env bash
# The shipped smoke script against the bundled session prints exactly the expected state.
set -euo pipefail
exe="$1"; src="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
"$exe" --catia-session "$src/examples/session-sample.json" --program-dir "$work" \
  --settings "$work/settings.ini" --batch "$src/examples/smoke.batch" >"$work/out" 2>"$work/err"
diff -u "$src/tests/batch/smoke.expected" "$work/out"
[ ! -s "$work/err" ] || { echo "unexpected standard error:"; cat "$work/err"; exit 1; }
echo "smoke: 1 passed, 0 failed"
