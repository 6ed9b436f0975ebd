#!/usr/bin/env bash
# The fast path and the literal calls through the program: the same drawing, tree and statuses;
# only the fast path switches CATIA's display refresh and the table's computation off and on
# again, and --literal-calls or the setting literalCalls chooses the literal calls.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

script=$'click Command3\nclick Command4\nactivate Drawing1.CATDrawing\nclick Command11\ndump status\ndump calls'

# shellcheck disable=SC2317 # run through check
job() {
  polozkar --catia-session "$src/examples/session-sample.json" --save-session "$work/$1.json" \
    "${@:2}" --batch - <<<"$script"
}

check "fast path" job fast >"$work/fast"
check "literal calls" job literal --literal-calls >"$work/literal"
printf '[Mrizkovnik]\nliteralCalls=true\n' >"$work/settings.ini"
check "literal calls by the setting" job setting >"$work/setting"
expect_file "the setting gives the literal calls" "$work/literal" "$work/setting"

expect_file "the same drawing" "$work/literal.json" "$work/fast.json"
# shellcheck disable=SC2317 # run through check
status() { sed -n '/^== status/,/^== calls/p' "$1"; }
check "the same status" cmp -s <(status "$work/literal") <(status "$work/fast")
check "the table is written" grep -q '^panel1: Tabulka vytvorena Ok $' "$work/fast"
switches='^(Application\.RefreshDisplay|DrawingTable\.ComputeMode)'
grep -E "$switches" "$work/fast" >"$work/fast-switches"
# The walk's, then those of "Vytvorení".
expect_text "the fast path's switches" $'Application.RefreshDisplay\nApplication.RefreshDisplay = False\nApplication.RefreshDisplay = True\nApplication.RefreshDisplay\nApplication.RefreshDisplay = False\nDrawingTable.ComputeMode = 0\nDrawingTable.ComputeMode = 1\nApplication.RefreshDisplay = True' \
  "$work/fast-switches"
grep -E "$switches" "$work/literal" >"$work/literal-switches" || true
expect_empty "no switches in the literal calls" "$work/literal-switches"
grep -vE "$switches" "$work/fast" >"$work/fast-without"
expect_file "the literal calls are the fast ones without the switches" "$work/literal" \
  "$work/fast-without"
finish
