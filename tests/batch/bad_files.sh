#!/usr/bin/env bash
# Files the program cannot use: each gives one error in the common form, nothing the user had
# is lost, and the program goes on working (the next command still does its job).
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

good=$'Part 9@@False@@0001@@1@@@@@@@@\r\n'
# shellcheck disable=SC2317 # run through check
same() { cmp -s "$1" "$2"; }
# Start-up load, a grid of test rows saved to list.txt, and a table file opened afterwards.
script() {
  printf '%s\n' 'dump status' 'click Command5' 'click Command4' 'press Command17 right' \
    'dump status' "answer $1" 'click Command27' 'dump status'
}
mkdir -p "$work/tables"
printf '%s' "$good" >"$work/tables/good.tab"

# Wine does not refuse writes into a folder without write right: a POSIX case.
if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  # A program folder without write right: the saves are refused, the old list stays.
  dir="$work/readonly"
  mkdir "$dir"
  printf '%s' "$good" >"$dir/list.txt"
  cp "$dir/list.txt" "$work/readonly.orig"
  : >"$dir/settings.ini"
  chmod a-w "$dir"
  program_dir="$dir" polozkar --batch - >"$work/out" <<<"$(script "$work/tables/good.tab")"
  chmod u+w "$dir"
  expected=$(printf '%s\n' '== status' 'panel1: Nacteni listu ok 1' 'panel2: ' '== status' \
    "panel1: Ulozeni Error 70 Soubor $dir/list.txt nelze zapsat: pristup odepren" \
    'panel2: Pozic: 4' '== status' 'panel1: Nacteni ok 1' 'panel2: Pozic: 4')
  expect_text "read-only folder" "$expected" "$work/out"
  check "read-only folder: list kept" same "$work/readonly.orig" "$dir/list.txt"
  check "read-only folder: nothing new" test "$(find "$dir" -mindepth 1 -printf '%f ' | tr ' ' '\n' | sort | tr '\n' ' ')" = "list.txt settings.ini "
fi

# A folder where list.txt belongs: the load and the save name it, the folder stays.
dir="$work/folder"
mkdir -p "$dir/list.txt"
printf 'x' >"$dir/list.txt/inside"
program_dir="$dir" polozkar --batch - >"$work/out" <<<"$(script "$work/tables/good.tab")"
check "folder: load error" grep -qx "panel1: Nacteni Error 75 Soubor $dir/list.txt nelze precist: je to slozka" "$work/out"
check "folder: save error" grep -q "^panel1: Ulozeni Error 75 Soubor $dir/list.txt nelze .*: je to slozka" "$work/out"
check "folder: usable afterwards" grep -qx 'panel1: Nacteni ok 1' "$work/out"
check "folder: kept" same <(printf 'x') "$dir/list.txt/inside"

# Bytes that are no table file, and a line of 100,000 fields: the line is named, the file
# survives as the backup, another table still opens.
for kind in binary wide; do
  dir="$work/$kind"
  mkdir "$dir"
  if [ "$kind" = binary ]; then
    printf '\x00\xff\x81\x98\x01\x02@\r' >"$dir/list.txt"
    head -c 4000 /dev/zero | tr '\0' '\377' >>"$dir/list.txt"
  else
    { printf 'Part 1@@False'; seq -f '@@f%g' 1 100000 | tr -d '\n'; printf '\r\n'; } >"$dir/list.txt"
  fi
  cp "$dir/list.txt" "$work/$kind.orig"
  program_dir="$dir" polozkar --batch - >"$work/out" <<<"$(script "$work/tables/good.tab")"
  check "$kind: load error names the line" grep -q "^panel1: Nacteni Error [0-9]* Soubor $dir/list.txt, radek 1: ." "$work/out"
  check "$kind: usable afterwards" grep -qx 'panel1: Nacteni ok 1' "$work/out"
  check "$kind: backup whole" same "$work/$kind.orig" "$dir/list.txt.bak"
done
# The same bytes opened as a table file: the error, and the grid keeps what the file allowed.
program_dir="$work/binary" polozkar --batch - >"$work/out" <<SCRIPT
answer $work/wide.orig
click Command27
dump status
SCRIPT
check "wide table: error" grep -q "^panel1: Nacteni Error 9 Soubor $work/wide.orig, radek 1: pole 9 \"f7\" uz nema sloupec" "$work/out"
finish
