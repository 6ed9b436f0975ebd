#!/usr/bin/env bash
# Fails when a source breaks the layering every library relies on (one source root, src/,
# serves all libraries, so the compiler cannot keep one from including another's headers):
#   - a Qt include in src/core, src/storage or src/catia (Qt belongs to the window);
#   - an include of the simulated session (catia/sim/) in the commands, the facade, the
#     automation layer or the session test, which drive a real CATIA as well;
#   - an include of the simulated session in the window (src/ui) other than its snapshot's
#     types, outside the files that assemble the program; a QJson include in the window;
#   - a platform #if (_WIN32, WIN32, __linux__, __unix__, __APPLE__, Q_OS_*) in src/ or tests/
#     outside platform files (in a win32/, posix/, xcb/ or none/ folder, or named *_win32*,
#     *_posix*, *_xcb*), which CMake chooses per platform.
#   scripts/check_layers.sh [ROOT]   (ROOT: the tree to check, the repository by default)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# The program's assembly in src/ui: start-up and the batch runner over the simulated session.
assembly='^src/ui/(application|batch_runner|batch_dump|catia_window_dump|watched_window_session)\.(h|cpp)$'
platform_file='(^|/)(win32|posix|xcb|none)/|_(win32|posix|xcb)[^/]*$'

status=0
fail() {
  echo "layers: $1"
  status=1
}

sources() {
  find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
while IFS= read -r file; do
  if grep -nE "${include_re}[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*(\.h)?[>\"])" "$file"; then
    fail "$file: Qt below the window"
  fi
done < <(sources src/core src/storage src/catia)

while IFS= read -r file; do
  if grep -nE "${include_re}[<\"]catia/sim/" "$file"; then
    fail "$file: the simulated session from code that drives a real CATIA"
  fi
done < <(sources src/catia/commands src/catia/facade src/catia/automation src/catia/session_test)

while IFS= read -r file; do
  if [[ ! "$file" =~ $assembly ]] &&
    grep -nE "${include_re}[<\"]catia/sim/" "$file" | grep -v 'catia/sim/session_snapshot\.h'; then
    fail "$file: the simulated session in the window (it reads a SessionSnapshot)"
  fi
  if grep -nE "${include_re}[<\"](QtCore/)?QJson" "$file"; then
    fail "$file: QJson in the window (the session's JSON is read by the session)"
  fi
done < <(sources src/ui src/app)

platform_re='^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|WIN32|__linux__|__unix__|__APPLE__|Q_OS_[A-Z0-9_]+)\b'
while IFS= read -r file; do
  if [[ ! "$file" =~ $platform_file ]] && grep -nE "$platform_re" "$file"; then
    fail "$file: a platform #if outside the platform files"
  fi
done < <(sources src tests)

if [ "$status" -eq 0 ]; then echo "layers: clean"; fi
exit "$status"
