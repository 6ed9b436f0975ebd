#!/usr/bin/env bash
# A relative --program-dir names the same folder by its full path in the status texts.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

work="$(cd "$work" && pwd -P)"
mkdir -p "$work/prog/Tabulky" "$work/other"
for dir in prog ./prog/ prog/../prog other/../prog; do
  (cd "$work" && program_dir="$dir" polozkar --batch - >"$work/out") <<'SCRIPT'
click Command5
click Command4
press Command17 right
dump status
SCRIPT
  check "$dir: $(cat "$work/out")" \
    grep -qxF "panel1: Ulozeni listu ok $work/prog/list.txt" "$work/out"
done
finish
