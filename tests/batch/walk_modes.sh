#!/usr/bin/env bash
# Both walks give the same tree text and status; only the walk by reference asks for reference
# products (seen by a fault of ReferenceProduct that fires or stays pending), and --literal-walk
# or the setting literalWalk chooses the literal walk.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

cat >"$work/session.json" <<'JSON'
{"windows": ["CATIA V5 - [Top.CATProduct]"], "active": "Top.CATProduct",
 "products": {"Sub": {"document": "C:\\Proj\\Sub.CATProduct", "components": ["Screw", "Nut"]}},
 "documents": [{"name": "Top.CATProduct", "product": {"partNumber": "Top",
   "components": [{"ref": "Sub", "count": 3}, "Washer"]}}],
 "faults": [{"member": "ReferenceProduct"}]}
JSON
script=$'click Command3\ndump Text1\ndump status\ndump catia'

# shellcheck disable=SC2317 # run through check
walk() { polozkar --catia-session "$work/session.json" "$@" --batch - <<<"$script"; }

check "walk by reference" walk >"$work/by-reference"
check "literal walk" walk --literal-walk >"$work/literal"
printf '[Mrizkovnik]\nliteralWalk=true\n' >"$work/settings.ini"
check "literal walk by the setting" walk >"$work/setting"
expect_file "the setting gives the literal walk" "$work/literal" "$work/setting"
check "the setting stays" grep -q '^literalWalk=true' "$work/settings.ini"

# shellcheck disable=SC2317 # run through check
texts() { sed -n '/^== Text1/,/^== catia/p' "$1"; }
check "same tree text and status" cmp -s <(texts "$work/literal") <(texts "$work/by-reference")
check "tree text" grep -qF 'Text1: \r\n0\tTop\r\n1\tSub\tTop\tTop|||||Sub*1*\r\n2\tScrew' \
  "$work/literal"
check "status" grep -q '^panel1: Sestav: 4 Partu: 7$' "$work/literal"
check "the literal walk asks for no reference" grep -q '"ReferenceProduct"' "$work/literal"
if grep -q '"ReferenceProduct"' "$work/by-reference"; then
  check "the walk by reference asks for references" false
fi
finish
