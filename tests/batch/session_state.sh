#!/usr/bin/env bash
# --save-session writes the simulated session's state; loading it again gives the same state.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check "first run" polozkar --catia-session "$src/examples/session-sample.json" \
  --save-session "$work/saved.json" --batch - >"$work/first" <<<'dump catia'
check "saved file holds the product" grep -q '"Product1.CATProduct"' "$work/saved.json"
check "second run" polozkar --catia-session "$work/saved.json" --batch - >"$work/second" \
  <<<'dump catia'
expect_file "same state after loading it again" "$work/first" "$work/second"
tail -n +2 "$work/first" >"$work/first-json"
check "dump catia and the saved file agree" cmp -s "$work/saved.json" "$work/first-json"

# Values CATIA refuses are refused, and what is saved reads back.
params='/tlouska_cary;2 \r\n/pozice;POS\r\n/AnchorPoint;ANCHOR\r\n/razeni;1;0;2;5;4;6;3\r\n'
params+='/sirka;13.88;43.67;15.76;37.51;34.61;31.53;14.68\r\n/vyska1;4.9\r\n/vyska2;6.8\r\n'
params+='/hlavicka;Pozice;nazev;Kusu;Ciste rozmery;Material;Poznamka;List\r\n/volny;5\r\n'
params+='-/fontname;Arial (TrueType)\r\n/fontsize1;2.5\r\n/fontsize2;3\r\n'
refused() { # NAME POSITION ANCHOR STATUS
  local text="${params/POS/$2}"
  text="${text/ANCHOR/$3}"
  check "$1: run" polozkar --catia-session "$src/examples/session-sample.json" \
    --save-session "$work/$1.json" --batch - >"$work/$1.out" <<EOF2
click Command3
click Command4
activate Drawing1.CATDrawing
text Text2 $text
click Command11
dump status
EOF2
  check "$1: refused" grep -qF "panel1: $4" "$work/$1.out"
  check "$1: the saved session reads back" polozkar --catia-session "$work/$1.json" --batch - \
    </dev/null
}
refused infinite-position '1e400;100' 0 '-2147024809 Add: cislo inf neni konecne'
# Through COM the overflow is the dispatch's own, with the system's text: the number says it.
refused anchor-beyond-32-bits '100;100' 3000000000 '6 '
refused anchor-outside-its-enumeration '100;100' 9 '-2147024809 AnchorPoint: hodnota 9 je mimo rozsah 0 az 8'
finish
