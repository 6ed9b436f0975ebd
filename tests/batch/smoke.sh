#!/usr/bin/env bash
# The shipped smoke script against the bundled session prints exactly the expected state.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# The read-back text writes numbers in the regional form: the expected file has ".".
export LC_ALL=C.UTF-8
check run polozkar --catia-session "$src/examples/session-sample.json" \
  --batch "$src/examples/smoke.batch" >"$work/out" 2>"$work/err"
expect_file "printed state" "$src/tests/batch/smoke.expected" "$work/out"
expect_empty "standard error" "$work/err"
finish
