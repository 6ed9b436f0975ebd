#!/usr/bin/env bash
# The shipped smoke script against the bundled session prints exactly the expected state, under
# a decimal point and under the Czech decimal comma.
# shellcheck source=../support/batch.sh
source "$(dirname "$0")/../support/batch.sh" "$@"

# smoke LOCALE SEPARATOR: the run under LOCALE, whose regional decimal separator is SEPARATOR.
# The read-back text writes numbers in the regional form: the expected file has ".", and the
# read-back text's numbers are the only difference under another separator.
smoke() {
  local expected="$src/tests/batch/smoke.expected"
  if [ "$2" != "." ]; then
    expected="$work/expected$2"
    SEPARATOR="$2" perl -pe 's/(\d)\.(\d)/$1$ENV{SEPARATOR}$2/g if /^Text3: /' \
      "$src/tests/batch/smoke.expected" >"$expected"
  fi
  LC_ALL="$1" check "run under $1" polozkar --catia-session "$src/examples/session-sample.json" \
    --batch "$src/examples/smoke.batch" >"$work/out" 2>"$work/err"
  expect_file "printed state under $1" "$expected" "$work/out"
  expect_empty "standard error under $1" "$work/err"
}

if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
  smoke C.UTF-8 .
  smoke cs_CZ.UTF-8 ,
else
  # Under Wine the prefix's regional settings decide (POLOZKAR_BATCH_DECIMAL, else ".").
  smoke C.UTF-8 "${POLOZKAR_BATCH_DECIMAL:-.}"
fi
finish
