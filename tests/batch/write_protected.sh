#!/usr/bin/env bash
# Read-only files are not replaced: the save ends with its error and the file stays as it was.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

mkdir -p "$work/Tabulky"
table="$work/Tabulky/Product1.tab"
list=$'Part 9@@False@@0001@@1@@@@@@@@\r\n'
printf '%s' "$list" >"$work/list.txt"
printf 'old table\r\n' >"$table"
printf 'Steel\r\n' >"$work/Material.txt"
chmod a-w "$work/list.txt" "$table" "$work/Material.txt"
polozkar --batch - >"$work/out" 2>"$work/err" <<SCRIPT
click Command5
click Command4
press Command17 right
dump status
answer $table
answer yes
click Command17
dump status
SCRIPT
status=$?
expected=$(printf '%s\n' \
  '== status' \
  "panel1: Ulozeni Error 75 Soubor $work/list.txt nelze zapsat: je chranen proti zapisu" \
  'panel2: Pozic: 4' \
  '== status' \
  "panel1: Ulozeni Error 75 Soubor $table nelze zapsat: je chranen proti zapisu" \
  'panel2: Pozic: 4')
expect_text "saves end with their error" "$expected" "$work/out"
# The shutdown's saves fail likewise and leave the files alone; a batch run says so and fails.
check "exit status 1" test "$status" -eq 1
check "stderr names the pick list" grep -q "Ulozeni Error 75 Soubor $work/Material.txt nelze zapsat: je chranen proti zapisu" "$work/err"
check "stderr names the list" grep -q "Ulozeni Error 75 Soubor $work/list.txt nelze zapsat: je chranen proti zapisu" "$work/err"
check "last list kept" cmp <(printf '%s' "$list") "$work/list.txt"
check "table kept" cmp <(printf 'old table\r\n') "$table"
check "pick list kept" cmp <(printf 'Steel\r\n') "$work/Material.txt"
check "no temporary files left" test -z "$(find "$work" -name '*.tmp')"
finish
