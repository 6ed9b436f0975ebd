#!/usr/bin/env bash
# The setup program under Wine, in a fresh prefix of its own: a silent install puts the zip's
# files into the user's local programs folder with a Start-menu shortcut and the uninstall key;
# the program the shortcut starts runs the smoke batch as on Linux; its version resource says
# the project's version; a second install and a silent uninstall keep the user's own files and
# remove the program's; while a program of the installation runs, neither the setup nor the
# uninstaller touches it and both fail; another program's .tab association stays the default
# and comes back whole after the uninstall; the program's resources are Czech, and the
# corresponding source of Qt lies beside the setup. Run by scripts/test-windows.sh after the
# packing.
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
# The same while the installed program runs: until the uninstaller and its copy have ended.
settle_uninstall() { run "$probe" wait-ended un >/dev/null && run "$probe" wait-ended au_ >/dev/null; }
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
classes='HKCU\Software\Classes'
# A registry value's data ("" when there is none); NAME empty: the key's default value. reg
# writes in the OEM code page (852 under the Czech locale).
reg_value() { # KEY NAME
  local query=(/ve)
  [ -n "$2" ] && query=(/v "$2")
  run reg query "$1" "${query[@]}" 2>/dev/null | LC_ALL=C sed -n 's/^    [^ ]*\( ([^)]*)\)\?    REG_[A-Z_]*    \?//p' |
    iconv -f CP852 -t UTF-8
}
has_value() { run reg query "$1" /v "$2" 2>/dev/null | grep -q "^    $2 "; } # KEY NAME
# The setup program's or the uninstaller's exit code (the uninstaller waits, as _?= makes it).
exit_code() { wine "$@" </dev/null >/dev/null 2>&1; echo $?; }
# The program of FOLDER_WIN started in window mode (drawn by nobody) until stop_program.
start_program() { # EXE_WIN FOLDER_WIN
  QT_QPA_PLATFORM=offscreen wine "$1" </dev/null >/dev/null 2>&1 &
  program_pid=$!
  run "$probe" wait-running "$2" >/dev/null
}
stop_program() {
  run taskkill /f /im polozkar.exe >/dev/null
  wait "$program_pid" 2>/dev/null
  settle
}

# The silent install: the zip's files and the uninstaller, the shortcut, the key.
wine "$setup" /S </dev/null >/dev/null 2>&1
settle
missing=""
while read -r file; do
  [ -f "$programs/${file#polozkar/}" ] || missing+=" ${file#polozkar/}"
done < <(unzip -Z1 "$zip" | grep -v '/$')
check "the zip's files installed (missing:$missing)" test -z "$missing"
check "uninstaller installed" test -f "$programs/uninstall.exe"
mapfile -t link < <(run "$probe" shortcut "$(windows_path "$shortcut")")
target="${link[0]:-}"
same_text "Start-menu shortcut target" "$programs_win\\polozkar.exe" "$target"
same_text "Start-menu shortcut description" \
  "description Polozkar pro Catii – kusovník ze sestavy CATIA V5" "${link[1]:-}"
key="$(run reg query "$uninstall_key")"
for value in "DisplayName	REG_SZ	Polozkar pro Catii" "DisplayVersion	REG_SZ	$version" \
    "Publisher	REG_SZ	Brelak" "EstimatedSize	REG_DWORD" "UninstallString	REG_SZ"; do
  check "uninstall key: $value" grep -qF "$value" <<<"${key//    /	}"
done
same_text "table files open with the program" "\"$programs_win\\polozkar.exe\" \"%1\"" \
  "$(reg_value "$classes\\Polozkar.Tabulka\\shell\\open\\command" "")"
same_text "table files' name" "Tabulka kusovníku" "$(reg_value "$classes\\Polozkar.Tabulka" "")"
same_text "without another association the program's is the default" "Polozkar.Tabulka" \
  "$(reg_value "$classes\\.tab" "")"
# The table files' icon is the exe's second, not the program's own.
same_text "table files' icon" "$programs_win\\polozkar.exe,1" \
  "$(reg_value "$classes\\Polozkar.Tabulka\\DefaultIcon" "")"
same_text "the exe holds the program's and the table files' icons" 2 \
  "$(run "$probe" icons "$programs_win\\polozkar.exe")"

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

# The program's resources are Czech, all of them; so is the setup's version.
same_text "resource language of polozkar.exe" 1029 \
  "$(run "$probe" languages "$programs_win\\polozkar.exe")"
# The licence page's text, kept in Licence\: the program's terms and the libraries' notices.
notices="$(iconv -f UTF-8 -t UTF-8 "$programs/Licence/Podminky-a-upozorneni.txt" | tr -d '\r')"
for line in "Používáte jej na vlastní odpovědnost. Autor neručí za škody vzniklé jeho použitím, za" \
    "Program se nesmí prodávat ani šířit bez souhlasu autora." \
    "    Qt-LGPL-3.txt, GPL-3.txt, Qt-upozorneni.txt" "polozkar-sources-x64.tar"; do
  check "licence text: $line" grep -qF -- "$line" <<<"$notices"
done
check "licence text without the notice window's line" \
  test -z "$(grep -F 'Okno se samo' <<<"$notices")"
check "README names the source archive" grep -qF polozkar-sources-x64.tar "$programs/README.txt"

# The corresponding source of Qt beside the setup: each Debian source package whole (the files
# its .dsc lists, with their checksums), qt6-base of the version of the Qt DLLs.
sources_tar="$(dirname "$setup")/polozkar-sources-x64.tar"
mkdir -p "$work/sources"
tar -xf "$sources_tar" -C "$work/sources" 2>/dev/null
debian="$work/sources/polozkar-sources/debian"
for package in qt6-base qt6-translations; do
  dsc=("$debian/${package}_"*.dsc)
  check "source package $package present" test -f "${dsc[0]}"
  [ -f "${dsc[0]}" ] || continue
  listed="$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)/\1  \2/p' "${dsc[0]}")"
  check "source package $package lists its files" test -n "$listed"
  # shellcheck disable=SC2016 # the inner shell expands it
  check "source package $package whole" \
    bash -c 'cd "$1" && sha256sum --quiet -c' _ "$debian" <<<"$listed"
done
qt_version="$(run "$probe" version "$programs_win\\Qt6Core.dll" | sed -n 's/^file \(.*\)\.0$/\1/p')"
check "qt6-base source of Qt $qt_version" \
  test -n "$(compgen -G "$debian/qt6-base_${qt_version}[+-]*.dsc")"
check "the build recipe beside the sources" \
  test -f "$work/sources/polozkar-sources/recipe/build-windows.sh" -a \
  -f "$work/sources/polozkar-sources/README.txt"

# A program of the installation runs: neither a reinstall nor an uninstall touches it, and both
# fail (the interactive ones ask to close it); the files, the shortcut, the association and the
# uninstall entry stay.
start_program "$programs_win\\polozkar.exe" "$programs_win"
check "the installed program runs" test $? -eq 0
sum_before="$(cd "$programs" && find . -type f -exec md5sum {} + | LC_ALL=C sort)"
same_text "reinstall over the running program fails" 2 "$(exit_code "$setup" /S)"
wine "$programs_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1
settle_uninstall
same_text "uninstall while the program runs fails" 2 \
  "$(exit_code "$programs_win\\uninstall.exe" /S "_?=$programs_win")"
same_text "program files unchanged while it runs" "$sum_before" \
  "$(cd "$programs" && find . -type f -exec md5sum {} + | LC_ALL=C sort)"
check "shortcut kept while the program runs" test -e "$shortcut"
check "uninstall key kept while the program runs" \
  test -n "$(run reg query "$uninstall_key" 2>/dev/null | grep DisplayVersion)"
same_text "association kept while the program runs" "Polozkar.Tabulka" "$(reg_value "$classes\\.tab" "")"
stop_program
wine "$programs_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1
settle
left="$(cd "$programs" 2>/dev/null && find . -type f | LC_ALL=C sort | sed 's|^\./||' | paste -sd' ')"
check "uninstall removes the program's files (left: $left)" \
  test ! -e "$programs/polozkar.exe" -a ! -e "$programs/uninstall.exe" -a ! -e "$programs/platforms"
check "uninstall keeps list.txt" cmp -s "$work/list.txt" "$programs/list.txt"
check "uninstall keeps Tabulky\\a.tab" cmp -s "$work/a.tab" "$programs/Tabulky/a.tab"
check "uninstall removes the shortcut" test ! -e "$shortcut"
check "uninstall removes the key" test -z "$(run reg query "$uninstall_key" 2>/dev/null | grep DisplayVersion)"
same_text "uninstall removes the association it made" "" "$(reg_value "$classes\\.tab" "")"
check "uninstall removes the table class" test -z "$(reg_value "$classes\\Polozkar.Tabulka" "")"

# Another program's .tab association: the setup adds its own beside it and the uninstall leaves
# it as it was. Meanwhile the program of another folder runs: its mark is not this folder's.
run reg add "$classes\\.tab" /ve /d Jiny.Editor /f >/dev/null
run reg add "$classes\\.tab\\OpenWithProgids" /v Jiny.Editor /t REG_NONE /f >/dev/null
run reg add "$classes\\Jiny.Editor\\shell\\open\\command" /ve /d 'notepad.exe "%1"' /f >/dev/null
associations_before="$(run reg query "$classes\\.tab" /s)"
mkdir -p "$work/elsewhere"
check "the zip unpacked into another folder" unzip -q "$zip" -d "$work/elsewhere"
start_program "$(windows_path "$work/elsewhere/polozkar/polozkar.exe")" \
  "$(windows_path "$work/elsewhere/polozkar")"
check "the program of another folder runs" test $? -eq 0
same_text "install beside a program of another folder" 0 "$(exit_code "$setup" /S)"
same_text "another program's association stays the default" Jiny.Editor "$(reg_value "$classes\\.tab" "")"
check "the program is offered beside it" has_value "$classes\\.tab\\OpenWithProgids" Polozkar.Tabulka
check "the other program stays offered" has_value "$classes\\.tab\\OpenWithProgids" Jiny.Editor
wine "$programs_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1
settle_uninstall
check "uninstall beside a program of another folder" test ! -e "$programs/polozkar.exe"
stop_program
same_text "uninstall leaves the other association as it was" "$associations_before" \
  "$(run reg query "$classes\\.tab" /s)"

echo "setup_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
