#!/usr/bin/env bash
# The setup program under Wine, in a fresh prefix of its own: a silent install puts the zip's
# files into the user's local programs folder with a Start-menu shortcut and the uninstall key;
# the program the shortcut starts runs the smoke batch as on Linux; its version resource says
# the project's version; a second install and a silent uninstall keep the user's own files and
# remove the program's. Run by scripts/test-windows.sh after the packing.
# Usage: setup_test.sh SOURCE_DIR SETUP_EXE ZIP INSTALLER_PROBE_EXE
set -uo pipefail
src="$1"
setup="$2"
zip="$3"
probe="$4"
for file in "$setup" "$zip" "$probe"; do
  [ -f "$file" ] || { echo "setup_test: $file is missing (scripts/build-windows.sh makes it)" >&2; exit 1; }
done
version="$(sed -n 's/^project(polozkar VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
work="$(mktemp -d)"
passed=0
failed=0

export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all LC_ALL=cs_CZ.UTF-8
# No menu entries or file types of the installed program in the user's own desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k >/dev/null 2>&1; rm -rf "$work"' EXIT

check() { # NAME COMMAND...: one check, passed when COMMAND succeeds
  local name="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name" >&2
  fi
}
# Windows program output: UTF-8 lines without CR.
run() { wine "$@" </dev/null 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" </dev/null 2>/dev/null; }
windows_path() { winepath -w "$1" </dev/null 2>/dev/null; }
# Waits until every program of the prefix has ended (the uninstaller goes on as a copy of itself).
settle() { wineserver -w; }
same_text() { # NAME EXPECTED ACTUAL
  check "$1" diff -u <(printf '%s\n' "$2") <(printf '%s\n' "$3")
}

wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
# The decimal point of the Linux runs whose expected output the smoke batch shares.
wine reg add 'HKCU\Control Panel\International' /v sDecimal /d . /f </dev/null >/dev/null 2>&1
mapfile -t folders < <(run cmd /c 'echo %LOCALAPPDATA%&echo %APPDATA%')
programs_win="${folders[0]}\\Programs\\polozkar"
programs="$(unix_path "$programs_win")"
shortcut="$(unix_path "${folders[1]}\\Microsoft\\Windows\\Start Menu\\Programs\\Polozkar pro Catii.lnk")"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\polozkar'

# The silent install: the zip's files and the uninstaller, the shortcut, the key.
wine "$setup" /S </dev/null >/dev/null 2>&1
settle
missing=""
while read -r file; do
  [ -f "$programs/${file#polozkar/}" ] || missing+=" ${file#polozkar/}"
done < <(unzip -Z1 "$zip" | grep -v '/$')
check "the zip's files installed (missing:$missing)" test -z "$missing"
check "uninstaller installed" test -f "$programs/uninstall.exe"
target="$(run "$probe" shortcut "$(windows_path "$shortcut")")"
same_text "Start-menu shortcut target" "$programs_win\\polozkar.exe" "$target"
key="$(run reg query "$uninstall_key")"
for value in "DisplayName	REG_SZ	Polozkar pro Catii" "DisplayVersion	REG_SZ	$version" \
    "Publisher	REG_SZ	Brelak" "EstimatedSize	REG_DWORD" "UninstallString	REG_SZ"; do
  check "uninstall key: $value" grep -qF "$value" <<<"${key//    /	}"
done
check "table files open with the program" grep -qF "\"$programs_win\\polozkar.exe\" \"%1\"" \
  <<<"$(run reg query 'HKCU\Software\Classes\Polozkar.Tabulka\shell\open\command' /ve)"

# The installed program, as the shortcut starts it, in its own folder.
target_unix="$(unix_path "$target")"
wine "$target" --catia-session "$(windows_path "$src/examples/session-sample.json")" \
  --batch "$(windows_path "$src/examples/smoke.batch")" </dev/null \
  >"$work/out" 2>"$work/err"
check "smoke batch output" diff -u "$src/tests/batch/smoke.expected" <(tr -d '\r' <"$work/out")
check "smoke batch standard error empty" test ! -s "$work/err" || cat "$work/err" >&2
resource="$(run "$probe" version "$target")"
same_text "version resource" "$(printf 'file %s.0\nproduct %s\nname Polozkar pro Catii' "$version" "$version")" \
  "$(head -n 3 <<<"$resource")"
check "installed program is the shortcut's" test -f "$target_unix"

# The user's files: a second install and the uninstall keep them.
mkdir -p "$programs/Tabulky"
printf 'Deska\t@@True@@0001@@1@@2@@@@@@\r\n' >"$programs/list.txt"
printf 'Part 1@@False@@0001@@1@@@@@@@@\r\n' >"$programs/Tabulky/a.tab"
cp "$programs/list.txt" "$programs/Tabulky/a.tab" "$work/"
wine "$setup" /S </dev/null >/dev/null 2>&1
settle
check "second install keeps list.txt" cmp -s "$work/list.txt" "$programs/list.txt"
check "second install keeps Tabulky\\a.tab" cmp -s "$work/a.tab" "$programs/Tabulky/a.tab"
wine "$programs_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1
settle
left="$(cd "$programs" 2>/dev/null && find . -type f | LC_ALL=C sort | sed 's|^\./||' | paste -sd' ')"
check "uninstall removes the program's files (left: $left)" \
  test ! -e "$programs/polozkar.exe" -a ! -e "$programs/uninstall.exe" -a ! -e "$programs/platforms"
check "uninstall keeps list.txt" cmp -s "$work/list.txt" "$programs/list.txt"
check "uninstall keeps Tabulky\\a.tab" cmp -s "$work/a.tab" "$programs/Tabulky/a.tab"
check "uninstall removes the shortcut" test ! -e "$shortcut"
check "uninstall removes the key" test -z "$(run reg query "$uninstall_key" 2>/dev/null | grep DisplayVersion)"

echo "setup_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
