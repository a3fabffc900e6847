#!/usr/bin/env bash
# The game as a desktop installs it: `cmake --install` into a staging folder gives the entry, the
# program, the assets, a desktop entry and AppStream file that the validators accept, icons at
# every size a desktop asks for, a man page and the licences; the installed entry answers --help
# and --version, opens a window with its icon and reaches the main screen from the installed tree
# alone, and Escape there ends it cleanly.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
build=$(dirname "$(dirname "$1")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log"
(cd "$stage" && find . -type f | sort) >"$work/files"
echo "installed $(wc -l <"$work/files") files"
expect_file() { grep -qx "./$1" "$work/files" || { echo "not installed: $1" >&2; exit 1; }; }
expect_file usr/bin/vestrel
grep -q '^\./usr/lib/.*vestrel/vestrel-program\.so$' "$work/files" || { echo "no program" >&2; exit 1; }
expect_file usr/share/vestrel/manifest
expect_file usr/share/vestrel/fonts/ruslan.ttf
expect_file usr/share/vestrel/fonts/OFL.txt
expect_file usr/share/vestrel/licenses/tabler-icons.txt
expect_file usr/share/applications/vestrel.desktop
expect_file usr/share/metainfo/com.tavrin.Vestrel.metainfo.xml
expect_file usr/share/man/man6/vestrel.6
expect_file usr/share/doc/vestrel/LICENSE
for size in 16 24 32 48 64 128 256 512; do
  icon="usr/share/icons/hicolor/${size}x${size}/apps/vestrel.png"
  expect_file "$icon"
  [ "$(identify -format '%wx%h' "$stage/$icon")" = "${size}x${size}" ] || { echo "$icon is not ${size}px" >&2; exit 1; }
done
if grep -q '/vestrel$\|vestrel-program' <(grep '^\./usr/share/vestrel/' "$work/files"); then
  echo "programs among the data" >&2; exit 1
fi
desktop-file-validate "$stage/usr/share/applications/vestrel.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/com.tavrin.Vestrel.metainfo.xml"

game="$stage/usr/bin/vestrel"
"$game" --version | grep -qx 'Vestrel Vudev [0-9.]*' || { echo "--version says: $("$game" --version)" >&2; exit 1; }
"$game" --help | grep -q 'Usage: vestrel' || { echo "--help says nothing useful" >&2; exit 1; }
status=0
"$game" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 64 ] || { echo "an unknown option gave status $status" >&2; exit 1; }

export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME/Tavrin Games/Vestrel"
printf '{"save":{"lang":"en","music":-0.6,"sound":-1},"plays":{}}' \
  >"$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
xvfb_session -s "-screen 0 1024x600x24" bash -s "$game" "$work" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"
source "$3"
width=1024; height=600
# Started from elsewhere, so that nothing but the installed tree can serve it.
(cd / && exec "$game") >"$work/out.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/out.log")
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (16 x 16)' ||
  { echo "the window carries no icon" >&2; exit 1; }
# The main screen's title over the dark sky, once the intro is over.
for _ in $(seq 1 40); do
  sleep 0.5
  import -window root "$work/probe.png"
  mean=$(convert "$work/probe.png" -crop "40%x8%+$((width * 3 / 10))+$((height * 11 / 100))" \
    -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' && break
done
awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' || { echo "no main screen"; cat "$work/out.log"; exit 1; }
sleep 1
xdotool key --window "$window" Escape
wait_for_exit "$pid" "Escape on the main screen"
SESSION
echo "the installed game reached its main screen and ended cleanly"
