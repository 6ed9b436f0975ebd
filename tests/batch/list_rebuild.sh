#!/usr/bin/env bash
# "Aktualizovat list ze stromu" after the list was worked on: the work kept, a part the list
# lost comes back as new, a row the tree does not have is listed as gone; Ctrl+Z takes it all
# back.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check run polozkar --catia-session "$src/examples/session-sample.json" --batch - \
  >"$work/out" 2>"$work/err" <<EOF
click Command3
click Command4
click Editace tabulky
select ListView1 2
text Combo1 S235
key Combo1 enter
tick ListView1 2 on
select ListView1 4
click m_Smazat
click m_Pridat
click m_Aktualizovat
dump ListView1
dump comparison
dump status
key ListView1 ctrl+z
dump ListView1
EOF
check "no script error" test "$(grep -c 'batch script' "$work/err")" -eq 0

# section WHAT N: the lines of the Nth "dump WHAT", without its header.
section() {
  awk -v what="== $1" -v n="$2" '/^== /{inside = ($0 == what && ++seen == n); next} inside' \
    "$work/out"
}

expect_text "the list rebuilt with its work" $'0\tPart 77\t0001\t1\t\t\t\t
1\tPart 46\t0002\t9\t2\tS235\t\t
0\tPart 12\t0003\t9\t\t\t\t
0\tPart 87\t0004\t8\t\t\t\t' <(section ListView1 1)
expect_text "what came and what left" "source: Seznam aktualizován ze stromu, porovnán s předchozím seznamem
added: Part 87 (Poz. 0004)
removed: Novy (Poz. 0004)" <(section comparison 1)
expect_text "its status" \
  $'panel1: Aktualizace listu ok: pridano 1, odebrano 1, zmeneno 0\npanel2: Pozic: 4' \
  <(section status 1)
expect_text "one step back" $'0\tPart 77\t0001\t1\t\t\t\t
1\tPart 46\t0002\t9\t2\tS235\t\t
0\tPart 12\t0003\t9\t\t\t\t
0\tNovy\t0004\t1\t\t\t\t' <(section ListView1 2)
finish
