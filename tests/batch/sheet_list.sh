#!/usr/bin/env bash
# The sheet list through the window: load, drag, popup menu, naming and order in the drawing,
# the questions answered by the script, and the calls the simulated session saw.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

cat >"$work/session.json" <<'JSON'
{ "windows": ["CATIA V5 - [D.CATDrawing]"], "active": "D.CATDrawing",
  "documents": [ { "name": "D.CATDrawing", "sheets": [
    { "name": "S1" }, { "name": "S3" }, { "name": "S4" }, { "name": "Det", "isDetail": true } ] } ] }
JSON

check run polozkar --catia-session "$work/session.json" --literal-calls --batch - >"$work/out" 2>"$work/err" <<'BATCH'
click m_Pridat
click Command21
dump ListView3
drag ListView3 3 1
press ListView3 right
click m_Sheet_pridej
select ListView3 5
click m_Sheet_smaz
dump calls
click Command34
dump ListView3
dump status
answer 7-9
click Command24
answer no
click Command25
dump calls
dump ListView3
BATCH
# The calls that load the four sheets, each sheet's name and detail flag in turn.
load_calls="Application.ActiveDocument
Document.Name
Document.Sheets
DrawingSheets.Count"
for i in 1 2 3 4; do
  load_calls+=$'\n'"DrawingSheets.Item($i)"$'\nDrawingSheet.Name\nDrawingSheet.IsDetail'
done
expect_text "printed state" "== ListView3
1	S1		
1	S3		
1	S4		
0	Det		A0001
== calls
$load_calls
== ListView3
1	S4		
1	S1		
1	S3		
0	Det		A0001
== status
panel1: Sheets nacteny: 4
panel2: Pozic: 1
== calls
Application.ActiveDocument
Document.Name
Document.Sheets
Document.DrawingRoot
DrawingSheets.Item(\"S4\")
DrawingSheets.Item(\"S1\")
DrawingSheets.Item(\"S3\")
DrawingSheets.Item(\"Det\")
DrawingRoot.reorder_Sheets([<DrawingSheet>, <DrawingSheet>, <DrawingSheet>, <DrawingSheet>])
$load_calls
Application.ActiveDocument
Document.Name
Document.Sheets
DrawingSheets.Count
DrawingSheets.Item(1)
DrawingSheet.Name = 7
DrawingSheets.Count
DrawingSheets.Item(2)
DrawingSheet.Name = 8
DrawingSheets.Count
DrawingSheets.Item(3)
DrawingSheet.Name = 9
Application.ActiveDocument
Document.Name
Document.Sheets
DrawingSheets.Count
== ListView3
1	S4		
1	S1		
1	S3		
0	Det		A0001" "$work/out"
# The offscreen platform remarks on the popup menu it cannot grab the keyboard for.
grep -v '^This plugin does not support' "$work/err" >"$work/other-err"
expect_empty "standard error" "$work/other-err"

# The numbers of the new names take the decimal separator of the regional settings the
# program started with: a comma in Czech. (Wine's regional settings are the prefix's, not the
# locale's: only the prefix with a comma, POLOZKAR_BATCH_DECIMAL, has one.)
if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ] || [ "${POLOZKAR_BATCH_DECIMAL:-}" = "," ]; then
  LC_ALL=cs_CZ.UTF-8 check run polozkar --catia-session "$work/session.json" --literal-calls --batch - \
    >"$work/out" <<'BATCH'
click Command21
text Text6 2.5
click Command20
dump ListView3
BATCH
  expect_text "regional numbers" "== ListView3
1	S1	2,5	
1	S3	3,5	
1	S4	4,5	
0	Det		A0001" "$work/out"
fi
finish
