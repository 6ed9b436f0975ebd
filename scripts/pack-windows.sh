#!/usr/bin/env bash
# Packs dist/polozkar-windows-x64.zip and the setup program dist/polozkar-setup-x64.exe from a
# Windows cross build, both of the same staged files: polozkar.exe with the DLLs it loads (found
# by their imports: Qt and the mingw runtime), Qt's windows platform plugin (and the offscreen
# one for batch mode) and style, Qt's Czech translation where Qt looks for it (translations/
# beside the program), the licences of what they ship (Licence/) and a short Czech README; and
# beside them dist/polozkar-sources-x64.tar, the corresponding source of the LGPL libraries they
# ship (Qt): Debian's source packages as the Windows build used them, with its recipe.
# Usage: pack-windows.sh BUILD_DIR QT_PREFIX SOURCES_DIR
#   SOURCES_DIR holds PACKAGE/ folders of Debian source package files (scripts/build-windows.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
qt="$2"
sources="$3"
dist="$here/dist"
stage="$build/package/polozkar"
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
search=("$qt/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib)

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$dist"
cp "$build/src/app/polozkar.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/translations/qtbase_cs.qm" "$stage/translations/"

# The DLLs a file imports that are not the system's: copied once, then their own imports.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
pending=("$stage/polozkar.exe" "$stage/platforms/"*.dll "$stage/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
  file="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    for dir in "${search[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done < <(imports "$file")
done

x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The licences, from Debian's records of the packages whose sources the Windows build compiled
# (of the same versions): Qt's LGPL with the GPL it builds on, and Qt's notices of its own and
# its bundled code; libxlsxwriter (with the minizip it bundles for writing), zlib, minizip; the
# mingw-w64 runtime (winpthreads) and GCC's runtime (libstdc++, libgcc: GPL with the runtime
# library exception). Texts with Windows line ends, as Notepad shows them everywhere.
licences="$stage/Licence"
mkdir -p "$licences"
licence() { sed 's/\r\?$/\r/' "$1" >"$licences/$2"; }
licence /usr/share/common-licenses/LGPL-3 Qt-LGPL-3.txt
licence /usr/share/common-licenses/GPL-3 GPL-3.txt
licence /usr/share/doc/qt6-base-dev/copyright Qt-upozorneni.txt
licence /usr/share/doc/libxlsxwriter-dev/copyright libxlsxwriter.txt
licence /usr/share/doc/zlib1g/copyright zlib.txt
licence /usr/share/doc/libminizip-dev/copyright minizip.txt
licence /usr/share/doc/mingw-w64-common/copyright mingw-w64-runtime.txt
licence /usr/share/doc/gcc-mingw-w64-base/copyright gcc-runtime.txt

# The source packages of what ships under the LGPL, one PACKAGE_VERSION.dsc each.
source_packages=(qt6-base qt6-translations)
source_list=""
for package in "${source_packages[@]}"; do
  dsc=("$sources/$package/${package}_"*.dsc)
  [ -f "${dsc[0]}" ] || { echo "pack-windows: no source package of $package in $sources" >&2; exit 1; }
  name="$(basename "${dsc[0]}" .dsc)"
  source_list+="           ${name%%_*} ${name#*_}"$'\n'
done
version_of() { dpkg-query -W -f='${Version}' "$1"; }
source_version_of() { dpkg-query -W -f='${source:Version}' "$1"; }

# The licence page of the setup program, also kept in Licence/: the program's terms of use (the
# start-up notice's text, without its line about the notice window) and the notices of the
# libraries of others.
terms="$(sed -n '/^QString termsOfUse() {/,/^}/p' "$here/src/ui/notice_window.cpp" |
  sed -n 's/^[[:space:]]*"\(.*\)"[);]*$/\1/p' | tr -d '\n' | sed 's/\\r\\n/\n/g' |
  grep -v '^Okno se samo zavře')"
[ -n "$terms" ] || { echo "pack-windows: no terms of use in src/ui/notice_window.cpp" >&2; exit 1; }
{
  printf '\xef\xbb\xbf'
  sed 's/$/\r/' <<EOF
PODMÍNKY POUŽITÍ

$terms

KNIHOVNY JINÝCH AUTORŮ

Program obsahuje knihovny jiných autorů. Jejich licence a upozornění jsou ve složce
Licence programu:
  Qt $(version_of qt6-base-dev) (Core, Gui, Widgets a překlad Qt), GNU LGPL verze 3:
    Qt-LGPL-3.txt, GPL-3.txt, Qt-upozorneni.txt
  libxlsxwriter $(source_version_of libxlsxwriter-dev), licence BSD, s knihovnou minizip:
    libxlsxwriter.txt
  zlib $(source_version_of zlib1g-dev), licence zlib: zlib.txt
  minizip $(source_version_of libminizip-dev), licence zlib: minizip.txt
  běhové knihovny mingw-w64 $(version_of mingw-w64-common): mingw-w64-runtime.txt
  běhové knihovny GCC $(version_of gcc-mingw-w64-base) (GPL verze 3 s výjimkou pro běhové
    knihovny): gcc-runtime.txt

Zdrojové kódy knihoven Qt, zdrojové balíčky Debianu
$source_list
s postupem jejich sestavení pro Windows, jsou v souboru polozkar-sources-x64.tar, který se
šíří spolu s instalačním programem polozkar-setup-x64.exe.
EOF
} >"$licences/Podminky-a-upozorneni.txt"
# UTF-8 with a byte order mark: older Notepads take a file without one for the ANSI code page.
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' "$here/packaging/windows/README.txt"; } >"$stage/README.txt"

rm -f "$dist/polozkar-windows-x64.zip"
(cd "$build/package" && zip -qr -X "$dist/polozkar-windows-x64.zip" polozkar)
echo "pack-windows: $dist/polozkar-windows-x64.zip ($(du -h "$dist/polozkar-windows-x64.zip" | cut -f1))"

# The corresponding source: the source packages as Debian publishes them (dpkg-source -x
# unpacks each), and the recipe that built them for Windows (scripts/build-windows.sh with its
# toolchain file).
source_stage="$build/package/polozkar-sources"
rm -rf "$source_stage"
mkdir -p "$source_stage/debian" "$source_stage/recipe"
for package in "${source_packages[@]}"; do
  find "$sources/$package" -maxdepth 1 -type f -name "${package}_*" -exec cp {} "$source_stage/debian/" \;
done
cp "$here/scripts/build-windows.sh" "$here/cmake/mingw-w64-x86_64.cmake" "$source_stage/recipe/"
{
  printf '\xef\xbb\xbf'
  sed 's/$/\r/' <<EOF
Zdrojové kódy knihoven Qt programu Polozkar pro Catii pro Windows
=================================================================

debian/  zdrojové balíčky Debianu 12, ze kterých jsou knihovny Qt (Qt6*.dll, zásuvné
         moduly ve složkách platforms a styles) a překlad Qt (translations/qtbase_cs.qm):
$source_list
         Balíček rozbalí "dpkg-source -x SOUBOR.dsc".
recipe/  postup sestavení: build-windows.sh (funkce build_qt: volby CMake, vypnuté části
         Qt) a mingw-w64-x86_64.cmake (překladače mingw-w64 z Debianu).
EOF
} >"$source_stage/README.txt"
rm -f "$dist/polozkar-sources-x64.tar"
(cd "$build/package" && tar -cf "$dist/polozkar-sources-x64.tar" --owner=0 --group=0 polozkar-sources)
echo "pack-windows: $dist/polozkar-sources-x64.tar ($(du -h "$dist/polozkar-sources-x64.tar" | cut -f1))"

# The setup program installs exactly the staged files and its uninstaller removes exactly
# those: the lists of both, a folder at a time.
nsis="$build/package/nsis"
rm -rf "$nsis"
mkdir -p "$nsis"
# shellcheck disable=SC1003 # a backslash in single quotes
windows_name() { printf '%s' "${1#./}" | tr / '\\'; }
while read -r dir; do
  # shellcheck disable=SC2016 # $INSTDIR is the setup program's own variable
  [ "$dir" = . ] && target='$INSTDIR' || target="\$INSTDIR\\$(windows_name "$dir")"
  echo "  SetOutPath \"$target\""
  find "$stage/$dir" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/  File "&"/'
done < <(cd "$stage" && find . -type d | LC_ALL=C sort) >"$nsis/install-files.nsh"
{
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\$(windows_name "$file")\""
  done
  # A file that stays is named in $R2: the uninstaller then keeps the program installed.
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    name="\$INSTDIR\\$(windows_name "$file")"
    echo "  \${IfThen} \${FileExists} \"$name\" \${|} StrCpy \$R2 \"$name\" \${|}"
  done
  # The deepest folders first; a folder the user put files into stays.
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    echo "  RMDir \"\$INSTDIR\\$(windows_name "$dir")\""
  done
} >"$nsis/uninstall-files.nsh"
cp "$licences/Podminky-a-upozorneni.txt" "$nsis/licence.txt"
setup="$dist/polozkar-setup-x64.exe"
rm -f "$setup"
if ! makensis -V2 -INPUTCHARSET UTF8 -DRELEASE="$build/src/app/resources/release.nsh" \
    -DFILES="$nsis" -DOUTFILE="$setup" "$here/packaging/windows/polozkar.nsi" >"$nsis/makensis.log" 2>&1; then
  cat "$nsis/makensis.log"
  exit 1
fi
echo "pack-windows: $setup ($(du -h "$setup" | cut -f1))"
