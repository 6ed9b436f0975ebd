#!/usr/bin/env bash
# A relative --program-dir names the same folder by its full path in the status texts.
set -uo pipefail
exe="$1"; src="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
work="$(cd "$work" && pwd -P)"
mkdir -p "$work/prog/Tabulky" "$work/other"
failed=0; passed=0
for dir in prog ./prog/ prog/../prog other/../prog; do
  out=$(cd "$work" && "$exe" --program-dir "$dir" --settings "$work/s.ini" --batch - <<'SCRIPT'
click Command5
click Command4
press Command17 right
dump status
SCRIPT
  )
  if grep -qxF "panel1: Ulozeni listu ok $work/prog/list.txt" <<<"$out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1)); echo "FAIL $dir:"; echo "$out"
  fi
done
echo "relative_program_dir: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
