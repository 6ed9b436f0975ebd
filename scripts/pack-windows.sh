#!/usr/bin/env bash
# Packs dist/polozkar-windows-x64.zip from a Windows cross build: polozkar.exe with the DLLs it
# loads (found by their imports: Qt and the mingw runtime), Qt's windows platform plugin (and the
# offscreen one for batch mode) and style, and Qt's Czech translation where Qt looks for it
# (translations/ beside the program).
# Usage: pack-windows.sh BUILD_DIR QT_PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
qt="$2"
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
rm -f "$dist/polozkar-windows-x64.zip"
(cd "$build/package" && zip -qr -X "$dist/polozkar-windows-x64.zip" polozkar)
echo "pack-windows: $dist/polozkar-windows-x64.zip ($(du -h "$dist/polozkar-windows-x64.zip" | cut -f1))"
