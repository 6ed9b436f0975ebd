#!/usr/bin/env bash
# A last list that the start-up reads only in part is kept as list.txt.bak (or the first free
# numbered name, list.txt.2.bak, ...) before the shutdown writes the shorter grid over it; a
# list read whole gets no backup.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

good=$'Part 9@@False@@0001@@1@@@@@@@@\r\nPart 7@@True@@0002@@2@@1@@S235@@@@\r\n'
run() { program_dir="$1" polozkar --batch - >"$1/out" <<<'dump status'; }
# shellcheck disable=SC2317 # run through check
same() { cmp -s <(printf '%s' "$1") "$2"; }
# shellcheck disable=SC2317 # run through check
lines() { [ "$(tr -cd '\n' <"$2" | wc -l)" -eq "$1" ]; }

# A name-only line stops the load after its row; the line after it is not read.
dir="$work/stopped"
mkdir "$dir"
stopped="${good}Part 12"$'\r\nPart 5@@False@@0004@@1@@@@@@@@\r\n'
printf '%s' "$stopped" >"$dir/list.txt"
printf 'an older backup\r\n' >"$dir/list.txt.bak"
run "$dir"
check stopped-status grep -q '^panel1: Nacteni Error ' "$dir/out"
check stopped-older-backup-kept same $'an older backup\r\n' "$dir/list.txt.bak"
check stopped-backup same "$stopped" "$dir/list.txt.2.bak"
check stopped-saved lines 3 "$dir/list.txt"
check stopped-saved-start same "$good" <(head -c ${#good} "$dir/list.txt")

# A list read whole: nothing new beside it.
dir="$work/whole"
mkdir "$dir"
printf '%s' "$good" >"$dir/list.txt"
run "$dir"
check whole-status grep -q '^panel1: Nacteni listu ok 2' "$dir/out"
check whole-no-backup test ! -e "$dir/list.txt.bak"
check whole-saved same "$good" "$dir/list.txt"

# A write-protected older backup stays as it is; the new one goes beside it.
dir="$work/locked"
mkdir "$dir"
printf '%s' "$stopped" >"$dir/list.txt"
printf 'an older backup\r\n' >"$dir/list.txt.bak"
chmod a-w "$dir/list.txt.bak"
run "$dir"
check locked-backup-kept same $'an older backup\r\n' "$dir/list.txt.bak"
check locked-new-backup same "$stopped" "$dir/list.txt.2.bak"
check locked-saved lines 3 "$dir/list.txt"

# A backup that cannot be written (here: larger than the files the run may write) keeps the
# save from replacing the list.
if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  dir="$work/full"
  mkdir "$dir"
  big="$stopped"
  for i in $(seq 100 140); do big+="Part $i@@False@@0$i@@1@@@@@@@@"$'\r\n'; done
  printf '%s' "$big" >"$dir/list.txt"
  (trap '' XFSZ; ulimit -f 1; run "$dir")
  check full-list-kept same "$big" "$dir/list.txt"
  check full-no-backup test ! -s "$dir/list.txt.bak"
fi
finish
