#!/usr/bin/env bash
# Enter in a combo box writes the text as typed, once, beside an item that differs in case only.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check run polozkar --batch - >"$work/out" <<'SCRIPT'
click Command5
click Command4
text Combo1 Steel
click Command12
select ListView1 2
text Combo1 steel
key Combo1 enter
dump ListView1
dump items Combo1
dump Combo1
SCRIPT
expected=$(printf '%s\n' \
  '== ListView1' \
  '0	Part 77	0001	1				' \
  '0	Part 46	0002	9		steel		' \
  '0	Part 12	0003	9				' \
  '0	Part 87	0004	8				' \
  '== items Combo1' \
  'Steel' \
  'steel' \
  '== Combo1' \
  'Combo1: steel')
expect_text "typed text applied once" "$expected" "$work/out"
finish
