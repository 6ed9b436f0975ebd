#!/usr/bin/env bash
# Cross-builds polozkar for 64-bit Windows into build-windows/ (or $POLOZKAR_WINDOWS_BUILD_DIR)
# and packs dist/polozkar-windows-x64.zip.
#
# Qt 6 (Core, Gui, Widgets, Network, PrintSupport, Test) is built from Debian's own qt6-base
# source package, of the same version as the host's Qt tools, GoogleTest from
# /usr/src/googletest, and Google Benchmark, zlib (with minizip's unzip) and libxlsxwriter from
# Debian's source packages of the host's versions (where the mirror lacks a security update's
# source, of the release's own), all with the project's toolchain file. They are cached outside
# the work tree (default /var/cache/polozkar, or $POLOZKAR_WINDOWS_CACHE) and built again only
# when missing or made for other host versions.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${POLOZKAR_WINDOWS_BUILD_DIR:-$here/build-windows}"
cache="${POLOZKAR_WINDOWS_CACHE:-/var/cache/polozkar}"
# Debian's source packages of the libraries that the release ships under the LGPL, as fetched.
sources="$cache/sources"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
jobs="${POLOZKAR_JOBS:-$(nproc)}"

bash "$here/scripts/setup.sh"
bash "$here/scripts/setup-windows.sh"
mkdir -p "$cache" "$build"

version_of() { dpkg-query -W -f='${Version}' "$1"; }
# The version of the source package a binary package was built from (no binNMU suffix).
source_version_of() { dpkg-query -W -f='${source:Version}' "$1"; }
tag_of() { printf '%s' "$1" | tr -c 'A-Za-z0-9.\n' '_'; }

qt_host_version="$(version_of qt6-base-dev-tools)"
bench_version="$(version_of libbenchmark-dev)"
zlib_version="$(source_version_of zlib1g-dev)"
xlsxwriter_version="$(source_version_of libxlsxwriter-dev)"

# The complete cached prefix made for INPUTS (PATTERN: its folder names), if there is one.
cached_prefix() {
  local pattern="$1" inputs="$2" dir
  for dir in $pattern; do
    [ "$(cat "$dir/.polozkar-complete" 2>/dev/null)" = "$inputs" ] && { echo "$dir"; return 0; }
  done
  return 0
}

# Fetches a Debian source package (the upstream tarball, unpacked into WORK/PACKAGE) with a
# private sources list: deb-src beside the machine's own deb entries, so that the machine's apt
# configuration and lists stay as they are. The mirror may lack the source of an installed
# security update: the installed version is tried first, then the other versions of the same
# upstream release that the lists offer, newest first. Sets fetched_version to the one fetched.
# The source package's files are kept in SOURCES/PACKAGE (the release carries them).
# Usage: fetch_source WORK PACKAGE VERSION
fetch_source() {
  download_source "$@" || return 1
  local work="$1" package="$2" upstream="${3#*:}"
  upstream="${upstream%-*}"
  local tarballs=("$work/${package}_${upstream}"*.orig.tar.*)
  mkdir -p "$work/$package"
  tar -xf "${tarballs[0]}" -C "$work/$package" --strip-components=1
}

download_source() {
  local work="$1" package="$2" version="$3" apt_dir="$1/apt"
  local apt=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  # The lists once per work folder.
  if [ ! -f "$apt_dir/updated" ]; then
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    : >"$apt_dir/sources.list"
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    apt-get -q "${apt[@]}" update >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }
    touch "$apt_dir/updated"
  fi
  local upstream="${version#*:}" candidates=("$version") v bare
  upstream="${upstream%-*}"
  while read -r v; do
    bare="${v#*:}"
    [ "$v" != "$version" ] && [ "${bare%-*}" = "$upstream" ] && candidates+=("$v")
  done < <(apt-cache "${apt[@]}" showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' |
    sort -u | sort -r -V)
  fetched_version=""
  for v in "${candidates[@]}"; do
    if (cd "$work" && apt-get -q "${apt[@]}" source --download-only "$package=$v") >>"$work/apt.log" 2>&1; then
      fetched_version="$v"
      break
    fi
    echo "build-windows: the mirror has no source of $package $v" >&2
  done
  [ -n "$fetched_version" ] || { cat "$work/apt.log"; return 1; }
  [ "$fetched_version" = "$version" ] || echo "build-windows: building $package $fetched_version instead" >&2
  rm -rf "${sources:?}/${package:?}"
  mkdir -p "$sources/$package"
  find "$work" -maxdepth 1 -type f -name "${package}_*" -exec cp {} "$sources/$package/" \;
  echo "$version" >"$sources/$package/.polozkar-complete"
}

# The source package of PACKAGE VERSION in SOURCES/PACKAGE, fetched when it is not there yet.
keep_source() {
  local package="$1" version="$2" work="$cache/sources-work"
  [ "$(cat "$sources/$package/.polozkar-complete" 2>/dev/null)" = "$version" ] && return 0
  rm -rf "$work"
  mkdir -p "$work"
  echo "build-windows: fetching the source package of $package $version (log in $work/apt.log)"
  download_source "$work" "$package" "$version" || return 1
  rm -rf "$work"
}

# Only what the program and its tests use (Network for the local socket that keeps one running
# program per user, PrintSupport for the printed parts list: its DLL holds the Windows printer
# support too). The +dfsg tarball has no wintab, hence no tablet events; OpenGL must stay on
# (the windows platform plugin of this version needs it); the program loads no image-format
# plugin (Direct2D must stay: the windows platform plugin of this version needs its DirectWrite
# font database).
qt_features=(-DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF)

build_qt() {
  local work="$cache/work-qt-mingw"
  rm -rf "$work"
  mkdir -p "$work"
  echo "build-windows: fetching the source of Qt $qt_host_version (log in $work/apt.log)"
  fetch_source "$work" qt6-base "$qt_host_version" || return 1
  # Named after the inputs too: a prefix made with other features is another prefix.
  qt_prefix="$cache/qt-mingw-$(tag_of "$fetched_version")-$(echo "$qt_inputs" | md5sum | cut -c1-8)"
  rm -rf "$qt_prefix"
  echo "build-windows: building Qt $fetched_version for Windows into $qt_prefix (log in $work/build.log)"
  if ! cmake -S "$work/qt6-base" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DPOLOZKAR_STATIC_RUNTIME=OFF -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
      "${qt_features[@]}" >"$work/configure.log" 2>&1; then
    tail -n 60 "$work/configure.log"; return 1
  fi
  if ! cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
     ! cmake --install "$work/build" >"$work/install.log" 2>&1; then
    tail -n 60 "$work/build.log" "$work/install.log"; return 1
  fi
  # Qt's Czech texts come from Debian's translations package; the program looks beside itself.
  mkdir -p "$qt_prefix/translations"
  cp /usr/share/qt6/translations/qtbase_cs.qm "$qt_prefix/translations/"
  echo "$qt_inputs" >"$qt_prefix/.polozkar-complete"
  rm -rf "$work"
}

# zlib (static libz.a, zlib.pc) from its source in WORK/zlib, and minizip's unzip from its
# contrib/minizip (libminizip.a, minizip.pc: the tests read workbooks back with it; being
# static, it requires zlib outright). The steps run in an && chain (set -e does not reach it).
build_zlib() {
  local work="$1" src="$1/zlib" minizip="$1/zlib/contrib/minizip" version="${zlib_built#*:}"
  cmake -S "$src" -B "$work/zlib-build" "${cross[@]}" &&
    cmake --build "$work/zlib-build" --parallel "$jobs" --target zlibstatic &&
    mkdir -p "$deps_prefix/include/minizip" "$deps_prefix/lib/pkgconfig" &&
    cp "$src/zlib.h" "$work/zlib-build/zconf.h" "$deps_prefix/include/" &&
    cp "$work/zlib-build/libzlibstatic.a" "$deps_prefix/lib/libz.a" &&
    cp "$work/zlib-build/zlib.pc" "$deps_prefix/lib/pkgconfig/" &&
    x86_64-w64-mingw32-gcc-posix -O2 -I"$deps_prefix/include" -c "$minizip/unzip.c" \
      -o "$work/unzip.o" &&
    x86_64-w64-mingw32-gcc-posix -O2 -I"$deps_prefix/include" -c "$minizip/ioapi.c" \
      -o "$work/ioapi.o" &&
    x86_64-w64-mingw32-ar rcs "$deps_prefix/lib/libminizip.a" "$work/unzip.o" "$work/ioapi.o" &&
    cp "$minizip/unzip.h" "$minizip/ioapi.h" "$deps_prefix/include/minizip/" &&
    sed -e "s|@prefix@|$deps_prefix|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${exec_prefix}/lib|" \
      -e "s|@includedir@|\${prefix}/include|; s|@PACKAGE_VERSION@|${version%%-*}|" \
      -e 's|^Requires:.*|Requires: zlib|; /^Libs.private:/d' \
      "$minizip/minizip.pc.in" >"$deps_prefix/lib/pkgconfig/minizip.pc"
}

# libxlsxwriter from its source in WORK/libxlsxwriter, static, with its bundled minizip for
# writing; xlsxwriter.pc names libz.a.
build_xlsxwriter() {
  local work="$1"
  cmake -S "$work/libxlsxwriter" -B "$work/xlsxwriter-build" "${cross[@]}" \
      -DPOLOZKAR_WINDOWS_PREFIX="$deps_prefix" -DBUILD_SHARED_LIBS=OFF &&
    cmake --build "$work/xlsxwriter-build" --parallel "$jobs" &&
    cmake --install "$work/xlsxwriter-build"
}

# GoogleTest from Debian's /usr/src/googletest, Google Benchmark, zlib and libxlsxwriter from
# Debian's source packages of the host's versions (or of what the mirror serves), nlohmann_json
# copied: all into one prefix named after the versions built.
build_deps() {
  local work="$cache/deps-mingw-work" bench_built zlib_built xlsxwriter_built
  rm -rf "$work"
  mkdir -p "$work"
  echo "build-windows: fetching the sources of Google Benchmark, zlib and libxlsxwriter (log in $work/apt.log)"
  fetch_source "$work" benchmark "$bench_version" && bench_built="$fetched_version" &&
    fetch_source "$work" zlib "$zlib_version" && zlib_built="$fetched_version" &&
    fetch_source "$work" libxlsxwriter "$xlsxwriter_version" && xlsxwriter_built="$fetched_version" ||
    return 1
  deps_prefix="$cache/deps-mingw-gtest$(tag_of "$(version_of googletest)")-json$(tag_of "$(version_of nlohmann-json3-dev)")-benchmark$(tag_of "$bench_built")-zlib$(tag_of "$zlib_built")-xlsxwriter$(tag_of "$xlsxwriter_built")"
  rm -rf "$deps_prefix"
  echo "build-windows: building GoogleTest, Google Benchmark, zlib and libxlsxwriter for Windows into $deps_prefix (log in $work/deps.log)"
  local cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$deps_prefix")
  if ! { cmake -S /usr/src/googletest -B "$work/gtest" "${cross[@]}" &&
         cmake --build "$work/gtest" --parallel "$jobs" && cmake --install "$work/gtest" &&
         cmake -S "$work/benchmark" -B "$work/benchmark-build" "${cross[@]}" \
           -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
           -DBENCHMARK_INSTALL_DOCS=OFF &&
         cmake --build "$work/benchmark-build" --parallel "$jobs" &&
         cmake --install "$work/benchmark-build" &&
         build_zlib "$work" && build_xlsxwriter "$work"; } >"$work/deps.log" 2>&1; then
    tail -n 60 "$work/deps.log"; return 1
  fi
  # nlohmann_json is header-only: its headers and CMake package files, so that the Windows
  # build never looks into the host's /usr/include.
  mkdir -p "$deps_prefix/include" "$deps_prefix/share/cmake"
  cp -r /usr/include/nlohmann "$deps_prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps_prefix/share/cmake/"
  echo "$deps_inputs" >"$deps_prefix/.polozkar-complete"
  rm -rf "$work"
}

# What each cached build was made for: the host's versions and the recipe (the functions that
# build it). A cached prefix is named after the source versions actually built (fetch_source)
# and keeps this line in its marker file.
recipe_of() { declare -f "$@" | md5sum | cut -c1-12; }
qt_inputs="qt6-base $qt_host_version recipe $(recipe_of build_qt)-$(echo "${qt_features[*]}" | md5sum | cut -c1-12)"
deps_inputs="googletest $(version_of googletest) nlohmann-json3 $(version_of nlohmann-json3-dev)"
deps_inputs+=" benchmark $bench_version zlib $zlib_version libxlsxwriter $xlsxwriter_version"
deps_inputs+=" recipe $(recipe_of build_deps build_zlib build_xlsxwriter)"
qt_prefix="$(cached_prefix "$cache/qt-mingw-*" "$qt_inputs")"
if [ -z "$qt_prefix" ]; then build_qt; fi
deps_prefix="$(cached_prefix "$cache/deps-mingw-*" "$deps_inputs")"
if [ -z "$deps_prefix" ]; then build_deps; fi
# Builds of other host versions are not needed any more; builds of the same versions with
# another recipe stay (branches built side by side on one machine share the cache).
for old in "$cache"/qt-mingw-* "$cache"/deps-mingw-*; do
  [ "$old" = "$qt_prefix" ] || [ "$old" = "$deps_prefix" ] && continue
  case "$(cat "$old/.polozkar-complete" 2>/dev/null)" in
    "qt6-base $qt_host_version "* | "googletest $(version_of googletest) "*) ;;
    *) rm -rf "$old" ;;
  esac
done

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DPOLOZKAR_WINDOWS_PREFIX="$qt_prefix;$deps_prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOLOZKAR_BUILD_BENCH=ON -DPOLOZKAR_WINE_TESTS=ON -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
echo "build-windows: $build (log in $build/build.log)"
if ! cmake --build "$build" --parallel "$jobs" >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"
  echo "build-windows: failed"
  exit 1
fi

# Qt's own and its Czech translation's: their corresponding source goes beside the setup.
keep_source qt6-base "$qt_host_version"
keep_source qt6-translations "$(source_version_of qt6-translations-l10n)"
bash "$here/scripts/pack-windows.sh" "$build" "$qt_prefix" "$sources"
