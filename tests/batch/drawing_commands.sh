#!/usr/bin/env bash
# The drawing commands the other scripts leave out, each on what the designer selected in the
# drawing: the current row into the one-row table, the whole list into the seven-column table,
# the first two sheets swapped, a sheet named by the clock. The call log shows every call that
# arrived, in order.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# session N: the drawing with both tables, table N selected.
session() {
  cat <<JSON
{ "windows": ["CATIA V5 - [D.CATDrawing]"], "active": "P.CATProduct",
  "documents": [
    { "name": "P.CATProduct",
      "product": { "partNumber": "P", "components": [{"part": "D25", "count": 2}, "Kryt"] } },
    { "name": "D.CATDrawing", "activeSheet": 1,
      "sheets": [
        { "name": "S1", "views": [ { "name": "Main View", "tables": [
          { "cells": [["Poz.", "a", "b", "c", "d", "e"], ["", "", "", "", "", ""]] },
          { "cells": [["h1", "h2", "h3", "h4", "h5", "h6", "h7"], ["x", "", "", "", "", "", ""],
                      ["", "", "", "", "", "", ""], ["", "", "", "", "", "", ""]] } ] } ] },
        { "name": "S2" } ],
      "selection": [ { "sheet": 1, "view": 1, "table": $1 } ] } ] }
JSON
}
session 1 >"$work/one-row.json"
session 2 >"$work/parts.json"

check "one-row table" polozkar --catia-session "$work/one-row.json" --literal-calls --batch - \
  >"$work/out1" 2>"$work/err1" <<'BATCH'
click Command3
click Command4
activate D.CATDrawing
dump calls
select ListView1 1
click Command16
dump status
dump calls
BATCH
expect_empty "standard error of the one-row table" "$work/err1"

check "parts table and sheets" polozkar --catia-session "$work/parts.json" --literal-calls --batch - \
  --save-session "$work/saved.json" >"$work/out2" 2>"$work/err2" <<'BATCH'
click Command3
click Command4
activate D.CATDrawing
dump calls
click Command30
dump status
dump calls
click Command29
dump status
dump calls
click Command31
dump status
dump calls
BATCH
expect_empty "standard error of the parts table" "$work/err2"
# What the commands did, after the walk; the clock sheet's name is the time of day.
expect_file "calls and statuses" "$src/tests/batch/drawing_commands.expected" \
  <(for out in "$work/out1" "$work/out2"; do sed -n '/^== status$/,$p' "$out"; done |
    sed -E 's/^DrawingSheets\.Add\([0-9]+(\.[0-9]+)?\)$/DrawingSheets.Add(SECONDS)/')
check "the saved drawing has three sheets, the first two swapped" \
  grep -q '"S2".*"S1"' <(tr -d '\n ' <"$work/saved.json")
finish
