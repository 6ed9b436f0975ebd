#!/usr/bin/env bash
# Makes docs/main-window.png, docs/grid-tab.png and docs/export-tab.png (with the table's
# preview) from the real program under Xvfb: loads the bundled session's product structure,
# builds the parts list, and grabs the window; then writes the parts list into the session's
# drawing ("Vytvorení") and draws it as docs/parts-table.png; last the window grown over the
# whole screen, as a maximised window fills it: docs/main-window-grown.png.
# A second run makes the walk-through pictures docs/walk-*.png: the main window with the
# simulated CATIA window beside it, at each step of the whole job.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
mkdir -p "$here/docs"
cat >"$work/shots.batch" <<SCRIPT
click Command3
click Command4
screenshot $here/docs/main-window.png
click Editace tabulky
select ListView1 2
tick ListView1 2 on
press ListView1 left
screenshot $here/docs/grid-tab.png
text Combo1 Ocel 11 373 tažená za studena
key Combo1 enter
click Export tabulky
screenshot $here/docs/export-tab.png
activate Drawing1.CATDrawing
click Command11
render $here/docs/parts-table.png
resize Form1 1024 768
click Načtení stromu
screenshot $here/docs/main-window-grown.png
SCRIPT
POLOZKAR_BATCH_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/src/app/polozkar" --catia-session "$here/examples/session-sample.json" \
  --program-dir "$work" --settings "$work/settings.ini" --batch "$work/shots.batch"

mkdir -p "$work/walk/Tabulky"
cat >"$work/walk.batch" <<SCRIPT
show CatiaWindow
click Command3
click Command4
screenshot-all $here/docs/walk-1-load.png
click Editace tabulky
tick ListView1 2 on
tick ListView1 4 on
select ListView1 1,3
text Combo1 Ocel 11 373
key Combo1 enter
select ListView1 2
screenshot-all $here/docs/walk-2-list.png
click CatiaDocuments 2
click Export tabulky
click Command11
screenshot-all $here/docs/walk-3-table.png
click CatiaSheet 1
click Import tabulky
click Command9
screenshot-all $here/docs/walk-4-read-back.png
click Sheet
click Command21
click Command22
click Command23
click Command21
drag ListView3 2 1
click Command34
screenshot-all $here/docs/walk-5-sheets.png
SCRIPT
POLOZKAR_BATCH_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$build/src/app/polozkar" --catia-session "$here/examples/session-sample.json" \
  --program-dir "$work/walk" --settings "$work/walk/settings.ini" --batch "$work/walk.batch"
echo "written: docs/main-window.png docs/grid-tab.png docs/export-tab.png docs/parts-table.png docs/walk-*.png"
