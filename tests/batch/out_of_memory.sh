#!/usr/bin/env bash
# A walk that runs out of memory ends in the error exit, and so does the copy of its partial
# text into Text1 that follows; the program goes on, and its shutdown saves the list.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# A memory limit means nothing to the sanitizers' shadow memory or to Wine: not there.
if [ -n "${ASAN_OPTIONS:-}" ] || [ -n "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  echo "out_of_memory: skipped (sanitizers or Wine)"
  exit 0
fi

# 100 x 1,000 occurrences of a part whose number is 20,000 characters long: a tree text of
# about 2 GB, beyond the limit below.
long="$(head -c 20000 /dev/zero | tr '\0' 'x')"
cat >"$work/huge.json" <<JSON
{"windows": ["CATIA V5 - [Huge.CATProduct]"], "active": "Huge.CATProduct",
 "products": {"A": {"components": [{"part": "$long", "count": 1000}]}},
 "documents": [{"name": "Huge.CATProduct",
                "product": {"partNumber": "Huge", "components": [{"ref": "A", "count": 100}]}}]}
JSON
printf '0\tKeep\t0001\t1\t\t\t\t\r\n' >"$work/list.txt"
cp "$work/list.txt" "$work/list.before"

status=0
(ulimit -v 1500000 && polozkar --catia-session "$work/huge.json" --batch - >"$work/out" \
  2>"$work/err") <<'SCRIPT' || status=$?
click Command3
dump status
click m_Pridat
SCRIPT
check "exit status 0 (was $status)" test "$status" -eq 0
expect_empty "nothing on stderr" "$work/err"
check "the walk's end is the out-of-memory error" \
  grep -q '^panel1: 7 Nedostatek pameti pri nacitani stromu$' "$work/out" || cat "$work/out" >&3
# The shutdown ran: the row added after the walk is in the last list.
check "list.txt saved at shutdown" grep -q 'Novy' "$work/list.txt"
check "settings saved at shutdown" test -s "$work/settings.ini"
finish
