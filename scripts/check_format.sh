#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, bench/ or fuzz/ differs from what clang-format
# makes of it with the committed .clang-format; shows the difference. Also fails on merge
# conflict markers left in any tracked file and on a CMakePresets.json that CMake cannot read.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" -; then
    status=1
  fi
done < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "$status" -eq 0 ] || echo "format: differences above; run clang-format -i on those files"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
  git grep -n -I -E '^(<<<<<<<|>>>>>>>)( |$)|^=======$' -- . ':!*.md'; then
  echo "format: merge conflict markers above"
  status=1
fi
if ! cmake --list-presets >/dev/null; then
  echo "format: CMakePresets.json cannot be read"
  status=1
fi
if [ "$status" -eq 0 ]; then echo "format: clean"; fi
exit "$status"
