#!/usr/bin/env bash
# What the files cannot hold is kept or asked about, never lost in silence: a line break and a
# character outside Windows-1250 in a cell, and a shutdown whose save fails, driven through
# the batch mode's answers.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

list=$'Deska@@False@@0001@@1@@@@@@@@\r\nTrubka@@True@@0002@@@@@@@@@@\r\nKonec@@False@@0003@@@@@@@@@@\r\n'
printf '%s' "$list" >"$work/list.txt"
# A drawing cell read back with its line break, and a size with "ø".
polozkar --batch - >"$work/out" 2>"$work/err" <<'SCRIPT'
select ListView1 1
text Combo1 Ocel\r\n11 523
key Combo1 enter
select ListView1 2
text Combo2 ø20
key Combo2 enter
SCRIPT
check "first run" test $? -eq 0
expect_empty "first run says nothing" "$work/err"
expected=$'Deska@@False@@0001@@1@@@@Ocel 11 523@@@@\r\nTrubka@@True@@0002@@@@@@@@?20@@\r\nKonec@@False@@0003@@@@@@@@@@\r\n'
check "every row on its own line" cmp <(printf '%s' "$expected") "$work/list.txt"
check "whole text beside" grep -q 'Ocel\\r\\n11 523' "$work/list.txt.utf8"

# The next start reads every row, takes the whole text back and says so.
polozkar --batch - >"$work/out" 2>"$work/err" <<'SCRIPT'
dump status
dump Combo2
select ListView1 2
SCRIPT
check "second run" test $? -eq 0
check "all rows read" grep -qx 'panel1: Nacteni listu ok 3' "$work/out"
check "told on stderr" grep -q "^polozkar: .*Soubor $work/list.txt v kódování Windows-1250 neudržel: .*„ø“.*$work/list.txt.utf8" "$work/err"
check "told in one message" test "$(grep -c '^polozkar: ' "$work/err")" -eq 1

# The same texts kept again: the next start has nothing new to tell.
polozkar --batch - >"$work/out" 2>"$work/err" <<<'dump status'
check "third run" test $? -eq 0
expect_empty "told once" "$work/err"

# The save through the dialog asks first; "no" writes nothing.
mkdir -p "$work/Tabulky"
polozkar --batch - >"$work/out" 2>/dev/null <<SCRIPT
answer $work/Tabulky/a.tab
answer no
click Command17
dump status
SCRIPT
check "dialog save asked" grep -qx 'panel1: Ulozeni preruseno' "$work/out"
check "nothing written" test ! -e "$work/Tabulky/a.tab"

# A shutdown whose list cannot be written: without an answer the run fails and says why...
mv "$work/list.txt" "$work/list.keep"
mkdir "$work/list.txt"
cp "$work/list.keep" "$work/Tabulky/zdroj.tab"
polozkar --batch - >"$work/out" 2>"$work/err" <<SCRIPT
answer $work/Tabulky/zdroj.tab
click Command27
SCRIPT
status=$?
check "failed shutdown exits 1" test "$status" -eq 1
check "failed shutdown on stderr" grep -q "^polozkar: Při zavírání se nepodařilo uložit: Ulozeni Error 75 Soubor $work/list.txt " "$work/err"
# ... and with "elsewhere" and a path the list goes to a table file instead.
polozkar --batch - >"$work/out" 2>"$work/err" <<SCRIPT
answer $work/Tabulky/zdroj.tab
click Command27
answer elsewhere
answer $work/Tabulky/zachrana.tab
SCRIPT
check "saved elsewhere exits 0" test $? -eq 0
check "saved elsewhere" cmp "$work/Tabulky/zdroj.tab" "$work/Tabulky/zachrana.tab"
finish
