#!/usr/bin/env bash
# A script walks the product, switches to the drawing as a person does and writes the parts
# list into it: a one-row table and texts from the grid's popup menu, the trial text; the call
# log, the drawing's state and its picture show what arrived.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# The Windows cross build's Qt has no SVG module, so it writes PNG only.
svg_render="render $work/sheet.svg"
if [ -n "${POLOZKAR_BATCH_WINDOWS:-}" ]; then svg_render=""; fi

check run polozkar --catia-session "$src/examples/session-sample.json" \
  --save-session "$work/saved.json" --batch - >"$work/out" 2>"$work/err" <<EOF2
click Command3
click Command4
activate Drawing1.CATDrawing
dump calls
select ListView1 2
click m_poslat_jako_tabulku
dump status
click m_Poslat_jako_text
click Command8
dump calls
render $work/sheet.png
$svg_render
EOF2
expect_empty "standard error" "$work/err"
calls="$(sed -n '/^== calls$/,$p' "$work/out" | tail -n +2)"
check "the popup entry made the one-row table" \
  grep -qx 'DrawingTables.Add(100, 100, 2, 6, 6.8, 20)' <<<"$calls"
check "row 2 holds the current row's position as a number" \
  grep -qx 'DrawingTable.SetCellString(2, 1, 2)' <<<"$calls"
check "the text export wrote the name at 120" \
  grep -qx 'DrawingTexts.Add("Part 46", 120, 100)' <<<"$calls"
check "the trial text" grep -qx 'DrawingTexts.Add("ahoj", 100, 100)' <<<"$calls"
check "status of the one-row table" grep -qx 'panel1: Tabulka vytvorena Ok ' "$work/out"
check "the first dump calls holds the walk" \
  grep -q '^Product.PartNumber$' <(sed -n '/^== calls$/,/^== status$/p' "$work/out")
check "saved drawing holds the table" grep -q '"Part 46"' "$work/saved.json"
check "PNG written" test "$(head -c 8 "$work/sheet.png" | od -An -tx1 | tr -d ' \n')" = \
  89504e470d0a1a0a
if [ -n "$svg_render" ]; then
  check "SVG written with the cell texts" grep -q 'Part 46' "$work/sheet.svg"
fi

# Session actions need a session, and a document that is open.
polozkar --batch - >/dev/null 2>"$work/nosession" <<<'render x.png'
check "render without a session is a script error" test $? -eq 2
check "the error names the line" grep -q 'line 1' "$work/nosession"
polozkar --catia-session "$src/examples/session-sample.json" --batch - >/dev/null \
  2>"$work/noname" <<<'activate Drawing9.CATDrawing'
check "activate of a document that is not open is a script error" test $? -eq 2
finish
