#!/usr/bin/env bash
# "Parametry" on a drawing table, its read-back text pasted under the parameter text and
# "Vytvorení": the new table has the old one's widths, heights, header, place and anchor point,
# whichever decimal separator the regional settings give the read-back text. On Linux the
# program runs under a Czech and a C locale; under Wine the prefix's regional settings decide.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

session="$src/tests/data/session_round_trip.json"
# The read-back lines the parameter text shares with it.
shared='^/(sirka|vyska1|vyska2|hlavicka|pozice|AnchorPoint|fontname);'

# value_of NAME FILE: the dumped text of field NAME, escapes kept.
value_of() {
  sed -n "s|^$1: ||p" "$2"
}

round_trip() {
  local locale="$1" out="$work/out-$1" err="$work/err-$1"
  LC_ALL="$locale" check "run under $locale" polozkar --catia-session "$session" \
    --save-session "$work/read-$locale.json" --batch - >"$out" 2>"$err" <<'BATCH'
click Command5
click Command4
click Import tabulky
click Command10
dump Text3
dump Text2
BATCH
  local read_back
  read_back="$(value_of Text3 "$out")"
  # Pasted under the default text: its keys take the read-back values, the others stay.
  LC_ALL="$locale" check "second run under $locale" polozkar --catia-session "$session" \
    --batch - >"$out.2" 2>>"$err" <<BATCH
click Command5
click Command4
click Export tabulky
text Text2 $(value_of Text2 "$out")$read_back
click Command11
dump status
show CatiaWindow
click CatiaSheet 2
click Import tabulky
click Command10
dump Text3
BATCH
  check "the table was written under $locale" grep -qx 'panel1: Tabulka vytvorena Ok ' "$out.2"
  # The read-back texts as lines, the shared keys only.
  printf '%b' "$read_back" | tr -d '\r' | grep -E "$shared" >"$work/old-$locale"
  printf '%b' "$(value_of Text3 "$out.2")" | tr -d '\r' | grep -E "$shared" >"$work/new-$locale"
  check "the old table was read under $locale" test "$(wc -l <"$work/old-$locale")" -eq 7
  expect_file "the same layout under $locale" "$work/old-$locale" "$work/new-$locale"
  expect_empty "standard error under $locale" "$err"
}

round_trip cs_CZ.UTF-8
round_trip C
# The Czech text is in the regional form, so the reading above met a decimal comma (on Linux;
# under Wine the prefix's separator stands there).
if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  check "the Czech read-back text has decimal commas" grep -qx '/pozice;12,5;240,25' \
    "$work/old-cs_CZ.UTF-8"
  check "the C read-back text has decimal points" grep -qx '/pozice;12.5;240.25' "$work/old-C"
fi
finish
