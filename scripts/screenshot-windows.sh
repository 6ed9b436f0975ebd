#!/usr/bin/env bash
# Makes docs/windows-window.png and docs/windows-notice.png: the program installed by
# dist/polozkar-setup-x64.exe (scripts/build-windows.sh makes it) into a fresh Wine prefix,
# started from its Start-menu target with the bundled simulated session, in Wine's virtual
# desktop under Xvfb, where Wine draws the window frames as Windows does, with the program's
# icon. The first picture is taken while the start-up notice stands in front of the disabled
# main window, the second after the notice has closed (10 s).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
setup="$here/dist/polozkar-setup-x64.exe"
[ -f "$setup" ] || { echo "screenshot-windows: no $setup (run scripts/build-windows.sh)" >&2; exit 1; }
work="$(mktemp -d)"
export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all LC_ALL=cs_CZ.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$here/docs"
export setup work here
# shellcheck disable=SC2016 # the inner shell expands them
xvfb-run -a -s "-screen 0 1024x700x24" bash -c '
  set -euo pipefail
  wineboot -i </dev/null >/dev/null 2>&1
  wine "$setup" /S </dev/null >/dev/null 2>&1
  wineserver -w
  exe="$(wine cmd /c "echo %LOCALAPPDATA%" </dev/null 2>/dev/null | tr -d "\r")\\Programs\\polozkar\\polozkar.exe"
  session="$(winepath -w "$here/examples/session-sample.json" 2>/dev/null)"
  wine explorer /desktop=polozkar,1024x700 "$exe" --catia-session "$session" \
    </dev/null >/dev/null 2>&1 &
  sleep 5
  import -window root "$work/notice.png"
  sleep 9
  import -window root "$work/window.png"
'
# The windows without the empty desktop around them.
convert "$work/notice.png" -trim +repage "$here/docs/windows-notice.png"
convert "$work/window.png" -trim +repage "$here/docs/windows-window.png"
echo "written: docs/windows-window.png docs/windows-notice.png"
