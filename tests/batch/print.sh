#!/usr/bin/env bash
# The grid's popup entries m_Export_PDF and m_Tisk: the parts list on A4 pages, read back as
# text; the print dialog's answer is the PDF file printed into.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

pdf="$work/seznam.pdf"
printed="$work/tisk.pdf"
check run polozkar --batch - >"$work/out" <<SCRIPT
click Command5
click Command4
select ListView1 2
text Combo1 Ocel; č.1
click Command12
answer $pdf
click m_Export_PDF
dump status
answer $printed
click m_Tisk
dump status
answer cancel
click m_Tisk
dump status
SCRIPT
expected=$(printf '%s\n' \
  '== status' \
  "panel1: Ulozeni ok $pdf" \
  'panel2: Pozic: 4' \
  '== status' \
  "panel1: Tisk ok $printed" \
  'panel2: Pozic: 4' \
  '== status' \
  'panel1: Tisk Error 32755 Tisk byl zrusen (Storno)' \
  'panel2: Pozic: 4')
expect_text "exported, printed, cancelled" "$expected" "$work/out"

for file in "$pdf" "$printed"; do
  check "one page in $(basename "$file")" grep -qx 'Pages: *1' <(pdfinfo "$file")
  # The Windows program under Wine draws the glyphs as outlines: no text to read back there.
  [ -n "${POLOZKAR_BATCH_WINDOWS:-}" ] && continue
  # One page; the columns' gaps as single blanks.
  pdftotext -layout "$file" - | tr -d '\f' | sed 's/  */ /g; s/ $//' | sed '/^$/d' >"$work/text"
  expected=$(printf '%s\n' \
    'Product1 Strana 1 z 1' \
    "$(date '+%-d. %-m. %Y')" \
    'Jmeno Poz. kusů List Material Velikost Poznámka' \
    'Part 77 0001 1' \
    'Part 46 0002 9 Ocel; č.1' \
    'Part 12 0003 9' \
    'Part 87 0004 8')
  expect_text "the page of $(basename "$file")" "$expected" "$work/text"
done
finish
