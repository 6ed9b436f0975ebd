#!/usr/bin/env bash
# The simulated CATIA window in a batch run: none until the script shows it, then it follows
# every command and takes clicks, and the script's own dumps stay as they are without it.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

session="$src/examples/session-sample.json"
cat >"$work/job.batch" <<'SCRIPT'
click Command3
click Command4
dump calls
activate Drawing1.CATDrawing
click Export tabulky
click Command11
dump status
dump calls
dump catia
SCRIPT

# The same job with the window open from the start: the same output, and nothing on stderr.
polozkar --catia-session "$session" --batch "$work/job.batch" >"$work/plain" 2>"$work/plain.err"
{ echo 'show CatiaWindow'; cat "$work/job.batch"; } >"$work/shown.batch"
polozkar --catia-session "$session" --batch "$work/shown.batch" >"$work/shown" 2>"$work/shown.err"
expect_file "the window changes no dump" "$work/plain" "$work/shown"
expect_empty "nothing on stderr with the window" "$work/shown.err"

# Clicks in the window: a document, the sheet tabs, a table of the drawing, beside it.
status=0
polozkar --catia-session "$session" --literal-calls --batch - >"$work/out" 2>"$work/err" <<'SCRIPT' || status=$?
show CatiaWindow
dump CatiaWindow
click Command3
click Command4
click CatiaDocuments 2
click CatiaSheets 2
click CatiaSheets 1
click Export tabulky
click Command11
click CatiaSheet 0
dump CatiaWindow
click CatiaSheet 1
click Import tabulky
click Command10
dump status
dump CatiaWindow
SCRIPT
check "exit status 0 (was $status)" test "$status" -eq 0
expect_empty "nothing on stderr" "$work/err"
# The window's dumps up to the calls, and the calls' counts and ends.
awk -v dir="$work" '/^== /{n++} {print > (dir "/dump" n)}' "$work/out"
expect_text "at the start" $'== CatiaWindow\ndocument\t1\tProduct1.CATProduct\ndocument\t0\tDrawing1.CATDrawing\ncalls\t0' "$work/dump1"
expect_text "after the table was made and the selection emptied" \
  $'== CatiaWindow\ndocument\t0\tProduct1.CATProduct\ndocument\t1\tDrawing1.CATDrawing\nsheet\t1\tSheet.1\nsheet\t0\tSheet.3\nsheet\t0\tSheet.2\ntable\t0\t1\t1\t10x7\ncalls\t196' \
  <(sed -n '1,/^calls/p' "$work/dump2")
check "the last call of Vytvorení" test "$(tail -n 1 "$work/dump2")" = 'VisPropertySet.SetRealWidth(2, 1)'
expect_text "Parametry read the picked table" $'== status\npanel1: Nacteni parametru Ok\npanel2: Pozic: 4' "$work/dump3"
expect_text "the picked table is selected, the calls are those of Parametry" \
  $'== CatiaWindow\ndocument\t0\tProduct1.CATProduct\ndocument\t1\tDrawing1.CATDrawing\nsheet\t1\tSheet.1\nsheet\t0\tSheet.3\nsheet\t0\tSheet.2\ntable\t1\t1\t1\t10x7\nselection\ttabulka 1, pohled „Main View“, list „Sheet.1“\ncalls\t34\nApplication.ActiveDocument' \
  <(sed -n '1,/^Application.ActiveDocument/p' "$work/dump4")

# The window shows a switch by "activate" at once; its two pictures side by side.
polozkar --catia-session "$session" --batch - >"$work/out" 2>"$work/err" <<SCRIPT
show CatiaWindow
activate Drawing1.CATDrawing
dump CatiaWindow
screenshot-all $work/both.png
SCRIPT
expect_text "activate shows in the window" \
  $'== CatiaWindow\ndocument\t0\tProduct1.CATProduct\ndocument\t1\tDrawing1.CATDrawing\nsheet\t1\tSheet.1\nsheet\t0\tSheet.3\nsheet\t0\tSheet.2\ncalls\t0' "$work/out"
check "screenshot-all writes a PNG" test "$(head -c 4 "$work/both.png" | tail -c 3)" = PNG

# script_error NAME PATTERN SCRIPT ARGS...
script_error() {
  local name="$1" pattern="$2" script="$3"
  shift 3
  local status=0
  # shellcheck disable=SC2059 # the script is given as a printf format
  printf "$script" | polozkar "$@" --batch - >"$work/out" 2>"$work/err" || status=$?
  check "$name (status $status): $(cat "$work/err")" \
    test "$status" -eq 2 -a "$(wc -l <"$work/err")" -eq 1
  check "$name names the cause" grep -q -- "$pattern" "$work/err"
}
script_error not-shown 'line 1: no control named "CatiaWindow"' 'dump CatiaWindow\n' \
  --catia-session "$session"
script_error no-session 'line 1: no simulated CATIA session (--catia-session) for show' \
  'show CatiaWindow\n'
script_error other-window 'line 1: only "CatiaWindow" can be shown' 'show Form1\n' \
  --catia-session "$session"
script_error tab-range 'line 3: row or node "4" out of range (there are 3)' \
  'show CatiaWindow\nclick CatiaDocuments 2\nclick CatiaSheets 4\n' --catia-session "$session"
script_error table-range 'line 2: row or node "1" out of range (there are 0)' \
  'show CatiaWindow\nclick CatiaSheet 1\n' --catia-session "$session"
finish
