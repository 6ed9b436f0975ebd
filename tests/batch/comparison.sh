#!/usr/bin/env bash
# The grid compared with the table it wrote into the drawing and with a table file, after a
# round of changes: what the window lists, and that neither comparison wrote anything.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

mkdir -p "$work/Tabulky"
check run polozkar --catia-session "$src/examples/session-sample.json" \
  --save-session "$work/saved.json" --batch - >"$work/out" 2>"$work/err" <<EOF
click Command3
click Command4
click Editace tabulky
answer $work/Tabulky/Sestava.tab
click Command17
activate Drawing1.CATDrawing
click Command11
dump catia
dump calls
click m_Pridat
select ListView1 3
text Combo4 12
key Combo4 enter
select ListView1 1
click m_Smazat
dump ListView1
click m_Porovnat_CATIA
dump comparison
dump status
dump calls
dump catia
answer $work/Tabulky/Sestava.tab
click m_Porovnat
dump comparison
dump status
EOF
check "no script error" test "$(grep -c 'batch script' "$work/err")" -eq 0

# section WHAT N: the lines of the Nth "dump WHAT", without its header.
section() {
  awk -v what="== $1" -v n="$2" '/^== /{inside = ($0 == what && ++seen == n); next} inside' \
    "$work/out"
}

# The drawing's table holds the list as it was saved; its positions read back without zeros.
# The parts behind the deleted one moved up: their balloons get other numbers.
expect_text "comparison with the drawing" "source: Seznam porovnán s tabulkou vybranou v CATII
added: Novy (Poz. 0004)
removed: Part 77 (Poz. 1)
changed: Part 46 (Poz. 0001): Poz. „2“ → „0001“
changed: Part 12 (Poz. 0002): Poz. „3“ → „0002“; kusů „9“ → „12“
changed: Part 87 (Poz. 0003): Poz. „4“ → „0003“" <(section comparison 1)
expect_text "its status" $'panel1: Porovnani ok: pridano 1, odebrano 1, zmeneno 3\npanel2: Pozic: 4' \
  <(section status 1)
check "the comparison read the table's parts" grep -qx 'DrawingTable.GetCellObject(10, 2)' \
  <(section calls 2)
check "and wrote nothing into CATIA" test -z "$(section calls 2 | grep -E ' = |\.(Set|Add)')"
check "the drawing is unchanged" diff <(section catia 1) <(section catia 2)

# The window names the file as the system writes paths; the dump escapes backslashes.
shown_file="$work/Tabulky/Sestava.tab"
if [ -n "${POLOZKAR_BATCH_WINDOWS:-}" ]; then shown_file="${shown_file//\//\\\\}"; fi
expect_text "comparison with the file" "source: Seznam porovnán se souborem $shown_file
added: Novy (Poz. 0004)
removed: Part 77 (Poz. 0001)
changed: Part 46 (Poz. 0001): Poz. „0002“ → „0001“
changed: Part 12 (Poz. 0002): Poz. „0003“ → „0002“; kusů „9“ → „12“
changed: Part 87 (Poz. 0003): Poz. „0004“ → „0003“" <(section comparison 2)
finish
