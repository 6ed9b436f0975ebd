# shellcheck shell=bash
# Shared steps of the end-to-end scripts in tests/batch. A script sources this file with its
# own arguments (the program, the source folder), runs the program in batch mode with its
# files and settings in a scratch folder, checks what came out and ends with `finish`:
#
#   source "$(dirname "$0")/../support/batch.sh" "$@"
#   polozkar --batch - >"$work/out" <<<'dump status'
#   expect_text status $'== status\npanel1: \npanel2: ' "$work/out"
#   finish

set -uo pipefail
exe="$1"
# shellcheck disable=SC2034 # for the scripts that source this file
src="$2"
work="$(mktemp -d)"
io="$(mktemp -d)" # the Windows program's raw output, outside the program's folder
trap 'chmod -R u+w "$work"; rm -rf "$work" "$io"' EXIT
batch_name="$(basename "$0" .sh)"
batch_passed=0
batch_failed=0
# Failures are reported on the standard error the script started with, also from a check
# whose command's own standard error goes to a file.
exec 3>&2

# polozkar ARGS...: the program with its program folder and settings in the scratch folder,
# or in $program_dir when that is set (program_dir=DIR polozkar ...).
polozkar() {
  local dir="${program_dir:-$work}"
  if [ -z "${POLOZKAR_BATCH_WINDOWS:-}" ]; then
    "$exe" --program-dir "$dir" --settings "$dir/settings.ini" "$@"
    return
  fi
  # The Windows program under Wine: its output with Unix line ends and paths. A local COM
  # server it starts outlives it and would keep the report channel (3) open for its lifetime.
  local status=0
  "$exe" --program-dir "$dir" --settings "$dir/settings.ini" "$@" \
    >"$io/stdout" 2>"$io/stderr" 3>&- || status=$?
  unix_like <"$io/stdout"
  unix_like <"$io/stderr" >&2
  return "$status"
}

# unix_like: CR LF as LF, and a path of the test's folders in Windows form (Z:\tmp\x,
# \tmp\x\y, /tmp/x\y) as the Unix path (/tmp/x/y).
unix_like() {
  local roots
  roots="$(printf '%s\n' "$work" "$src" | cut -d/ -f2 | sort -u | paste -sd'|')"
  ROOTS="$roots" perl -pe 's/\r\n\z/\n/;
    s{(?<![^\s"(=])(?:Z:)?[\\/](?:$ENV{ROOTS})(?=[\\/\s"]|\z)[^\s"]*}{my $p = $&; $p =~ s#^Z:##; $p =~ tr#\\#/#; $p}ge'
}

# check NAME COMMAND...: one check, passed when COMMAND succeeds; returns COMMAND's status.
check() {
  local name="$1"
  shift
  if "$@"; then
    batch_passed=$((batch_passed + 1))
  else
    local status=$?
    batch_failed=$((batch_failed + 1))
    echo "FAIL $name" >&3
    return "$status"
  fi
}

# expect_file NAME EXPECTED_FILE ACTUAL_FILE: the files are equal (else their difference shows).
expect_file() {
  check "$1" diff -u "$2" "$3" >&3
}

# expect_text NAME TEXT ACTUAL_FILE: the file holds TEXT and a line end.
expect_text() {
  check "$1" diff -u <(printf '%s\n' "$2") "$3" >&3
}

# expect_empty NAME FILE: nothing was written to the file (else it shows).
expect_empty() {
  check "$1" test ! -s "$2" || cat "$2" >&3
}

# finish: the report line; the script fails unless every check passed (and there was one).
finish() {
  echo "$batch_name: $batch_passed passed, $batch_failed failed"
  [ "$batch_failed" -eq 0 ] && [ "$batch_passed" -gt 0 ]
  exit
}
