#!/usr/bin/env bash
# Read-only files are not replaced: the save ends with its error and the file stays as it was.
set -euo pipefail
exe="$1"; src="$2"
work="$(mktemp -d)"; trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir -p "$work/Tabulky"
table="$work/Tabulky/Product1.tab"
list=$'Part 9@@False@@0001@@1@@@@@@@@\r\n'
printf '%s' "$list" >"$work/list.txt"
printf 'old table\r\n' >"$table"
printf 'Steel\r\n' >"$work/Material.txt"
chmod a-w "$work/list.txt" "$table" "$work/Material.txt"
"$exe" --program-dir "$work" --settings "$work/s.ini" --batch - >"$work/out" <<SCRIPT
click Command5
click Command4
press Command17 right
dump status
answer $table
answer yes
click Command17
dump status
SCRIPT
expected=$(printf '%s\n' \
  '== status' \
  "panel1: Ulozeni Error 75 Soubor $work/list.txt nelze zapsat: je chranen proti zapisu" \
  'panel2: Pozic: 4' \
  '== status' \
  "panel1: Ulozeni Error 75 Soubor $table nelze zapsat: je chranen proti zapisu" \
  'panel2: Pozic: 4')
diff -u <(printf '%s\n' "$expected") "$work/out"
# The shutdown's saves fail likewise and leave the files alone.
printf '%s' "$list" | cmp - "$work/list.txt"
printf 'old table\r\n' | cmp - "$table"
printf 'Steel\r\n' | cmp - "$work/Material.txt"
[ -z "$(find "$work" -name '*.tmp')" ]
echo "write_protected: 1 passed, 0 failed"
