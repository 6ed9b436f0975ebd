#!/usr/bin/env bash
# The shipped smoke script against the bundled session prints exactly the expected state.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# The read-back text writes numbers in the regional form: the expected file has ".".
export LC_ALL=C.UTF-8
check run polozkar --catia-session "$src/examples/session-sample.json" \
  --batch "$src/examples/smoke.batch" >"$work/out" 2>"$work/err"
# Under Wine the prefix's regional settings decide: with a decimal comma
# (POLOZKAR_BATCH_DECIMAL) the read-back text's numbers are the only difference.
expected="$src/tests/batch/smoke.expected"
if [ -n "${POLOZKAR_BATCH_DECIMAL:-}" ]; then
  expected="$work/expected"
  SEPARATOR="$POLOZKAR_BATCH_DECIMAL" perl -pe 's/(\d)\.(\d)/$1$ENV{SEPARATOR}$2/g if /^Text3: /' \
    "$src/tests/batch/smoke.expected" >"$expected"
fi
expect_file "printed state" "$expected" "$work/out"
expect_empty "standard error" "$work/err"
finish
