#!/usr/bin/env bash
# Script and usage errors end with status 2 and one line on standard error naming the cause.
set -uo pipefail
exe="$1"; src="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
failed=0; passed=0
expect() { # expect NAME PATTERN SCRIPT ARGS...
  local name="$1" pattern="$2" script="$3"; shift 3
  printf "$script" | "$exe" --program-dir "$work" --settings "$work/s.ini" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q -- "$pattern" "$work/err"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1)); echo "FAIL $name (rc=$rc):"; cat "$work/err"
  fi
}
expect unknown-control 'line 2: no control named "Nothing9"' 'click Command4\nclick Nothing9\n' --batch -
expect unknown-action 'line 1: unknown action' 'frobnicate Command4\n' --batch -
expect node-range 'line 2: .*out of range' 'click Command5\ntick TreeView1 33 off\n' --batch -
expect unused-answer 'line 3: answer not used' '# comment\n\nanswer yes\n' --batch -
expect row-range 'line 1: .*out of range' 'select ListView1 1\n' --batch -
echo '{"documents": [' >"$work/bad.json"
expect bad-session 'bad.json' '' --catia-session "$work/bad.json" --batch -
# Values the JSON library refuses on reading or converting: a usage error, not an abort.
echo '{"documents": [{"name": "D", "selectionLineWidth": 1e400}]}' >"$work/range.json"
expect session-number-range 'range.json: cislo mimo rozsah na radku 1' '' --catia-session "$work/range.json" --batch -
echo '{"faults": [{"member": "X", "number": 18446744073709551615}]}' >"$work/wide.json"
expect session-number-wide 'wide.json, faults\[0\].number' '' --catia-session "$work/wide.json" --batch -
expect unknown-option 'unknown argument "--bogus"' '' --bogus --batch -
expect save-without-session 'save-session' '' --save-session "$work/x.json" --batch -
echo "script_errors: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
