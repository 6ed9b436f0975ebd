#!/usr/bin/env bash
# Script and usage errors end with status 2 and one line on standard error naming the cause.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# usage_error NAME PATTERN SCRIPT ARGS...: SCRIPT (printf format) on standard input.
usage_error() {
  local name="$1" pattern="$2" script="$3"
  shift 3
  local status=0
  # shellcheck disable=SC2059 # the script is given as a printf format
  printf "$script" | polozkar "$@" >"$work/out" 2>"$work/err" || status=$?
  check "$name (status $status): $(cat "$work/err")" \
    one_error_line "$status" "$pattern" "$work/err"
}

# shellcheck disable=SC2317 # run through check
one_error_line() { # STATUS PATTERN FILE
  [ "$1" -eq 2 ] && [ "$(wc -l <"$3")" -eq 1 ] && grep -q -- "$2" "$3"
}

usage_error unknown-control 'line 2: no control named "Nothing9"' 'click Command4\nclick Nothing9\n' --batch -
# Qt would find any control by an empty name.
usage_error empty-control-click 'line 1: no control named ""' 'click \n' --batch -
usage_error empty-control-press 'line 1: no control named ""' 'press  left\n' --batch -
usage_error unknown-action 'line 1: unknown action' 'frobnicate Command4\n' --batch -
usage_error unknown-key 'line 1: unknown key "ctrl+q"' 'key ListView1 ctrl+q\n' --batch -
usage_error node-range 'line 2: .*out of range' 'click Command5\ntick TreeView1 33 off\n' --batch -
usage_error unused-answer 'line 3: answer not used' '# comment\n\nanswer yes\n' --batch -
usage_error row-range 'line 1: .*out of range' 'select ListView1 1\n' --batch -
usage_error resize-size 'line 1: resize takes "Form1 WIDTH HEIGHT" in pixels' 'resize Form1 800\n' --batch -
usage_error resize-window 'line 1: resize takes "Form1 WIDTH HEIGHT" in pixels' 'resize Text2 800 600\n' --batch -
echo '{"documents": [' >"$work/bad.json"
usage_error bad-session 'bad.json' '' --catia-session "$work/bad.json" --batch -
# Values the JSON library refuses on reading or converting: a usage error, not an abort.
echo '{"documents": [{"name": "D", "selectionLineWidth": 1e400}]}' >"$work/range.json"
usage_error session-number-range 'range.json: cislo mimo rozsah na radku 1' '' --catia-session "$work/range.json" --batch -
# Nesting deep enough to exhaust the stack of a recursive reader: a usage error naming the place.
{ printf '{"windows": '; head -c 100000 /dev/zero | tr '\0' '['; head -c 100000 /dev/zero | tr '\0' ']'
  printf ', "active": null}\n'; } >"$work/deep.json"
usage_error session-too-deep 'deep.json: vnoreni hlubsi nez 512 urovni na radku 1, sloupci 524' '' \
  --catia-session "$work/deep.json" --batch -
echo '{"faults": [{"member": "X", "number": 18446744073709551615}]}' >"$work/wide.json"
usage_error session-number-wide 'wide.json, faults\[0\].number' '' --catia-session "$work/wide.json" --batch -
usage_error activate-without-session 'line 1: no simulated CATIA session (--catia-session) for activate' 'activate Drawing1.CATDrawing\n' --batch -
usage_error activate-unknown-document 'line 1: no document "Nic.CATDrawing" is open' \
  'activate Nic.CATDrawing\n' --catia-session "$src/examples/session-sample.json" --batch -
usage_error unknown-option 'unknown argument "--bogus"' '' --bogus --batch -
usage_error save-without-session 'save-session' '' --save-session "$work/x.json" --batch -
finish
