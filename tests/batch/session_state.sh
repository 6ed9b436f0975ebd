#!/usr/bin/env bash
# --save-session writes the simulated session's state; loading it again gives the same state.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

check "first run" polozkar --catia-session "$src/examples/session-sample.json" \
  --save-session "$work/saved.json" --batch - >"$work/first" <<<'dump catia'
check "saved file holds the product" grep -q '"Product1.CATProduct"' "$work/saved.json"
check "second run" polozkar --catia-session "$work/saved.json" --batch - >"$work/second" \
  <<<'dump catia'
expect_file "same state after loading it again" "$work/first" "$work/second"
tail -n +2 "$work/first" >"$work/first-json"
check "dump catia and the saved file agree" cmp -s "$work/saved.json" "$work/first-json"
finish
