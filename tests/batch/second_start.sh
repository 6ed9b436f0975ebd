#!/usr/bin/env bash
# Two real starts in window mode with one program folder: the second hands its table file to
# the first and ends with status 0; a batch run beside them runs as always.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

if [ -n "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  # Under Wine the windows of the offscreen platform cannot be waited for from here; the
  # hand-over itself is tested in the ui tests there.
  echo "second_start: skipped under Wine"
  exit 0
fi

# A runtime folder of the test's own: the socket of the first start is the one there.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$src/tests/data/storage_three_rows.tab" "$work/tri.tab"
"$exe" --program-dir "$work" --settings "$work/settings.ini" >"$work/first-out" 2>&1 &
first=$!
for _ in $(seq 100); do
  compgen -G "$XDG_RUNTIME_DIR/polozkar-*" >/dev/null && break
  sleep 0.1
done
check "the first start listens" compgen -G "$XDG_RUNTIME_DIR/polozkar-*" >/dev/null

status=0
timeout 20 "$exe" --program-dir "$work" --settings "$work/settings.ini" "$work/tri.tab" \
  >"$work/second-out" 2>&1 || status=$?
check "the second start ends with 0 (status $status)" test "$status" -eq 0
expect_empty "the second start's output" "$work/second-out"
check "the first start runs on" kill -0 "$first"

check "a batch run beside them" polozkar --batch - >"$work/batch" 2>&1 <<<'dump caption'
check "the batch run ran" grep -q '^caption: ' "$work/batch"

kill "$first"
wait "$first" 2>/dev/null
finish
