#!/usr/bin/env bash
# scripts/check_layers.sh passes on the tree and fails on one planted violation of each rule,
# each planted in a copy of the sources of its own.
#   tests/layers/check_layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "${1:?usage: check_layers_test.sh SOURCE_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
failures=0

# A copy of the tree with LINE appended to FILE (created where missing); the check must fail
# and name FILE.
expect_failure() {
  local what="$1" file="$2" line="$3"
  local copy="$work/copy"
  rm -rf -- "$copy"
  mkdir -p "$copy/scripts"
  cp -R "$source_dir/src" "$source_dir/tests" "$copy/"
  cp "$source_dir/scripts/check_layers.sh" "$copy/scripts/"
  mkdir -p "$(dirname "$copy/$file")"
  printf '%s\n' "$line" >>"$copy/$file"
  local out
  if out="$(bash "$copy/scripts/check_layers.sh" "$copy" 2>&1)"; then
    echo "FAIL: $what: the check passed"
    failures=$((failures + 1))
  elif ! grep -qF "layers: $file:" <<<"$out"; then
    echo "FAIL: $what: the check did not name $file"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

if ! bash "$source_dir/scripts/check_layers.sh" "$source_dir"; then
  echo "FAIL: the tree itself breaks a rule"
  failures=$((failures + 1))
fi

expect_failure "Qt in core" src/core/tree.cpp '#include <QString>'
expect_failure "Qt in storage" src/storage/atomic_file.h '#include <QtCore/QFile>'
expect_failure "Qt in catia" src/catia/sim/sim_session.cpp '#  include "QVariant"'
expect_failure "the simulated session in the commands" src/catia/commands/table_fill.cpp \
  '#include "catia/sim/sim_session.h"'
expect_failure "the simulated session in the facade" src/catia/facade/facade_table.h \
  '#include "catia/sim/sim_table.h"'
expect_failure "the simulated session in the automation layer" \
  src/catia/automation/value.cpp '#include "catia/sim/watched_catia.h"'
expect_failure "the simulated session in the window" src/ui/catia_window.cpp \
  '#include "catia/sim/watched_catia.h"'
expect_failure "QJson in the window" src/ui/sheet_picture.cpp '#include <QJsonDocument>'
expect_failure "_WIN32 in shared code" src/core/tree.cpp '#ifdef _WIN32'
expect_failure "Q_OS_WIN in the window" src/ui/form1.cpp '#if defined(Q_OS_WIN)'
expect_failure "__linux__ in a test" tests/storage/atomic_file_test.cpp '#ifndef __linux__'
expect_failure "WIN32 in an elif" src/storage/atomic_file.cpp '#elif WIN32'
# Platform files may ask, and other files may name the macros in plain code.
copy="$work/allowed"
mkdir -p "$copy/scripts"
cp -R "$source_dir/src" "$source_dir/tests" "$copy/"
cp "$source_dir/scripts/check_layers.sh" "$copy/scripts/"
printf '%s\n' '#ifdef _WIN32' '#endif' >>"$copy/src/ui/posix/runtime_dir.cpp"
printf '%s\n' '#ifdef _WIN32' '#endif' >>"$copy/tests/storage/atomic_file_posix_test.cpp"
printf '%s\n' '// _WIN32 builds take the other file' >>"$copy/src/core/tree.cpp"
if ! bash "$copy/scripts/check_layers.sh" "$copy" >/dev/null; then
  echo "FAIL: the check refused what its rules allow"
  bash "$copy/scripts/check_layers.sh" "$copy" || true
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "check_layers: every planted violation found"
