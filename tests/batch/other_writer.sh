#!/usr/bin/env bash
# list.txt written by another writer while the program runs (here by the program's own table
# dialog, which is not the quick save): the quick save asks and takes the batch answer, the
# shutdown keeps both versions, and the next start says so.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check "first run" polozkar --batch - >"$work/first" 2>"$work/first-err" <<SCRIPT
click Command5
click Command4
answer $work/list.txt
click Command17
click m_Pridat
press Command17 right
dump status
answer keep
press Command17 right
dump status
SCRIPT
expected=$(printf '%s\n' \
  '== status' 'panel1: Ulozeni preruseno' 'panel2: Pozic: 5' \
  '== status' "panel1: Ulozeni listu ok $work/list.txt" 'panel2: Pozic: 5')
expect_text "without an answer the save stops, then keep" "$expected" "$work/first"
kept=("$work"/list.20*.txt)
check "one version kept" test ${#kept[@]} -eq 1
check "the other version has four rows" test "$(grep -c '@@' "${kept[0]}")" -eq 4
check "list.txt has five rows" test "$(grep -c '@@' "$work/list.txt")" -eq 5
check "named in a message" grep -qF "zůstala v souboru ${kept[0]}." "$work/first-err"

# The shutdown asks no one: it keeps the other version, and the next start names it.
check "second run" polozkar --batch - >/dev/null 2>"$work/second-err" <<SCRIPT
click m_Pridat
answer $work/list.txt
answer yes
click Command17
click m_Pridat
SCRIPT
expect_empty "second run's standard error" "$work/second-err"
all_kept=("$work"/list.20*.txt)
check "a second version kept" test ${#all_kept[@]} -eq 2
check "list.txt has seven rows" test "$(grep -c '@@' "$work/list.txt")" -eq 7
check "third run" polozkar --batch - >"$work/third" 2>"$work/third-err" <<<'dump status'
expect_text "third run loads the list" $'== status\npanel1: Nacteni listu ok 7\npanel2: ' "$work/third"
second_kept=""
for k in "${all_kept[@]}"; do [ "$k" = "${kept[0]}" ] || second_kept="$k"; done
check "third run names the kept version" grep -qF "ponechal vedle něj: $second_kept." "$work/third-err"
check "third run names list.txt" grep -q "^polozkar: Při posledním zavření programu soubor $work/list.txt " "$work/third-err"
check "said once" polozkar --batch - >/dev/null 2>"$work/fourth-err" <<<''
expect_empty "fourth run's standard error" "$work/fourth-err"
finish
