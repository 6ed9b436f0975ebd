#!/usr/bin/env bash
# What one run's shutdown saves, the next run's start-up loads: the last list, the pick lists
# and the table parameter text.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check "first run" polozkar --batch - >"$work/first" <<'SCRIPT'
click Command5
click Command4
select ListView1 2,3
text Combo1 Ocel 11 373
key Combo1 enter
tick ListView1 3 on
drag ListView1 1 4
text Text2 /pozice;7;8\r\n
SCRIPT

check "second run" polozkar --batch - >"$work/second" <<'SCRIPT'
dump status
dump ListView1
dump items Combo1
dump Text2
SCRIPT

expected=$(printf '%s\n' \
  '== status' \
  'panel1: Nacteni listu ok 4' \
  'panel2: ' \
  '== ListView1' \
  '1	Part 46	0001	9	2	Ocel 11 373		' \
  '1	Part 12	0002	9	3	Ocel 11 373		' \
  '0	Part 87	0003	8				' \
  '0	Part 77	0004	1				' \
  '== items Combo1' \
  'Ocel 11 373' \
  '== Text2' \
  'Text2: /pozice;7;8\r\n')
expect_text "second run finds what the first saved" "$expected" "$work/second"
first=$'Part 46@@True@@0001@@9@@2@@Ocel 11 373@@@@\r\n'
check "last list begins with the first row" cmp -n ${#first} <(printf '%s' "$first") "$work/list.txt"
finish
