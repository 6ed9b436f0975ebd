#!/usr/bin/env bash
# Saving and opening table files through the dialog answers, overwrite question included.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

mkdir -p "$work/Tabulky"
table="$work/Tabulky/Product1.tab"
check run polozkar --batch - >"$work/out" <<SCRIPT
click Command5
click Command4
answer $table
click Command17
dump status
answer $table
answer no
click Command17
dump status
click m_Pridat
press Command17 right
answer $table
answer yes
click Command17
answer $table
click Command27
dump status
dump ListView1
SCRIPT
expected=$(printf '%s\n' \
  '== status' \
  "panel1: Ulozeni ok $table" \
  'panel2: Pozic: 4' \
  '== status' \
  'panel1: Ulozeni preruseno' \
  'panel2: Pozic: 4' \
  '== status' \
  'panel1: Nacteni ok 5' \
  'panel2: Pozic: 5' \
  '== ListView1' \
  '0	Part 77	0001	1				' \
  '0	Part 46	0002	9				' \
  '0	Part 12	0003	9				' \
  '0	Part 87	0004	8				' \
  '0	Novy	0005	1				')
expect_text "saved, kept, overwritten and opened" "$expected" "$work/out"
check "last list holds five lines" test "$(tr -cd '\n' <"$work/list.txt" | wc -c)" -eq 5
finish
