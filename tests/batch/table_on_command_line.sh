#!/usr/bin/env bash
# A table file named on the command line (as a file association starts the program) is opened
# into the grid after the start-up; a second one is a usage error that shows no message box in
# a batch run (under Wine the run would wait for it).
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

mkdir -p "$work/Tabulky"
table="$work/Tabulky/Dílec č.1.tab"
cp "$src/tests/data/storage_three_rows.tab" "$table"
check run polozkar --batch - "$table" >"$work/out" 2>"$work/err" <<<$'dump status\ndump ListView1'
expected=$(printf '%s\n' \
  '== status' \
  'panel1: Nacteni ok 3' \
  'panel2: Pozic: 3' \
  '== ListView1' \
  '0	Šroub M8	0001	4		Ocel 11 373	M8x20	' \
  '1	Deska č.2	0002	1	2	S235	40x40	Svařeno' \
  '0	Příruba	0003					')
expect_text "table opened" "$expected" "$work/out"
expect_empty "standard error" "$work/err"

# Relative to the folder the program starts in.
(cd "$work/Tabulky" && polozkar --batch - "Dílec č.1.tab" >"$work/out" 2>"$work/err" <<<'dump status')
expect_text "relative name" $'== status\npanel1: Nacteni ok 3\npanel2: Pozic: 3' "$work/out"

status=0
polozkar "$table" --batch - "$work/b.tab" >"$work/out" 2>"$work/err" </dev/null || status=$?
check "second table file (status $status): $(cat "$work/err")" test "$status" -eq 2
check "second table file named" grep -q "one table file only, \"$work/b.tab\" is a second" "$work/err"
finish
