#!/usr/bin/env bash
# The grid's popup entry m_Sesit: a CSV file and an XLSX workbook, chosen by the answered name,
# under Czech regional settings (a decimal comma where the C runtime formats numbers).
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

csv="$work/sestava.csv"
xlsx="$work/sestava.xlsx"
export LC_ALL=cs_CZ.UTF-8
check run polozkar --batch - >"$work/out" <<SCRIPT
click Command5
click Command4
select ListView1 2
text Combo1 Ocel; č.1
click Command12
text Combo4 1.5
click Command15
answer $csv
click m_Sesit
dump status
answer $xlsx
click m_Sesit
dump status
SCRIPT
expected=$(printf '%s\n' \
  '== status' \
  "panel1: Ulozeni ok $csv" \
  'panel2: Pozic: 4' \
  '== status' \
  "panel1: Ulozeni ok $xlsx" \
  'panel2: Pozic: 4')
expect_text "both saved" "$expected" "$work/out"

{
  printf '\xEF\xBB\xBF'
  printf '%s\r\n' \
  'Jmeno;Poz.;kusů;List;Material;Velikost;Poznámka' \
  'Part 77;0001;1;;;;' \
  'Part 46;0002;1,5;;"Ocel; č.1";;' \
  'Part 12;0003;9;;;;' \
  'Part 87;0004;8;;;;'
} >"$work/expected.csv"
expect_file "csv bytes" "$work/expected.csv" "$csv"

unzip -p "$xlsx" xl/worksheets/sheet1.xml | grep -o '<c r="[A-G]3"[^>]*><v>[^<]*</v></c>' >"$work/row3"
expected=$(printf '%s\n' \
  '<c r="A3" t="s"><v>9</v></c>' \
  '<c r="B3" t="s"><v>10</v></c>' \
  '<c r="C3"><v>1.5</v></c>' \
  '<c r="E3" t="s"><v>11</v></c>')
expect_text "workbook row: texts, a number with a decimal point" "$expected" "$work/row3"
unzip -p "$xlsx" xl/sharedStrings.xml | grep -o '<t>[^<]*</t>' | head -12 >"$work/strings"
expected=$(printf '<t>%s</t>\n' Jmeno Poz. kusů List Material Velikost Poznámka \
  'Part 77' 0001 'Part 46' 0002 'Ocel; č.1')
expect_text "shared strings: captions, names, positions, material" "$expected" "$work/strings"
unzip -p "$xlsx" xl/worksheets/sheet1.xml | grep -o '<pageMargins [^>]*>' >"$work/margins"
expect_text "margins with a decimal point" \
  '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>' \
  "$work/margins"
finish
