#!/usr/bin/env bash
# The game as a desktop installs it: `cmake --install` into a staging folder gives the entry, the
# program, the assets, a desktop entry in the game's six languages and an AppStream file that the
# validators accept, icons at every size a desktop asks for, a man page that names the installed
# data folder and the licences; the installed entry answers --help and --version, opens a window
# with its icon and reaches the main screen from the installed tree alone, and Escape there ends it
# cleanly. `make uninstall` then takes away what the last install put in place, staged or not, and
# nothing else.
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
for lang in de fr es ru be; do
  grep -qx "Name\[$lang\]=Vestrel Vudev" "$stage/usr/share/applications/vestrel.desktop" &&
    grep -q "^Comment\[$lang\]=..." "$stage/usr/share/applications/vestrel.desktop" ||
    { echo "the desktop entry has no name or comment in $lang" >&2; exit 1; }
done
# The install's prefix, whatever the build was configured with.
grep -qx '\.I /usr/share/vestrel' "$stage/usr/share/man/man6/vestrel.6" ||
  { echo "the man page names another data folder:" >&2; grep '/share/vestrel' "$stage/usr/share/man/man6/vestrel.6" >&2; exit 1; }
appstreamcli validate --no-net "$stage/usr/share/metainfo/com.tavrin.Vestrel.metainfo.xml"

game="$stage/usr/bin/vestrel"
# Arguments, the exit status, the first line on standard output (a pattern) and on standard error.
while IFS='|' read -r args want_status want_out want_err; do
  status=0
  "$game" $args >"$work/out" 2>"$work/err" || status=$?
  out=$(head -n 1 "$work/out") err=$(head -n 1 "$work/err")
  if [ "$status" != "$want_status" ] || [[ $out != $want_out ]] || [[ $err != $want_err ]]; then
    echo "vestrel $args: status $status, said '$out', complained '$err'" >&2
    exit 1
  fi
done <<'CASES'
--version|0|Vestrel Vudev [0-9]*.[0-9]*|
--help|0|Usage: vestrel *|
--help --version|0|Usage: vestrel *|
--version --help|0|Vestrel Vudev [0-9]*.[0-9]*|
--no-such-option|64||vestrel: unknown argument '--no-such-option'
CASES
for option in --help --version; do
  status=0
  "$game" "$option" >/dev/full 2>"$work/err" || status=$?
  [ "$status" -eq 74 ] && grep -q 'could not write to standard output' "$work/err" ||
    { echo "$option into a full disk: status $status, said '$(cat "$work/err")'" >&2; exit 1; }
done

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
# Read whole: a reader that stops at the first match would end xprop with SIGPIPE mid-icon.
[[ "$(xprop -id "$window" _NET_WM_ICON)" == *"Icon (16 x 16)"* ]] ||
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

# `make uninstall` after a staged install removes the staged files, not those of the same prefix on
# the system; after an install in place, every file it installed and the game's own folders, while
# what others put beside them stays.
uninstall() { make -s -C "$(dirname "$0")/../.." uninstall BUILD="$build"; }
tree() { (cd "$1" && find . | sort); }
live="$work/live"
mkdir -p "$live/share/applications"
echo "[Desktop Entry]" >"$live/share/applications/other.desktop"
cmake --install "$build" --prefix "$live" >/dev/null
grep -qx "\.I $live/share/vestrel" "$live/share/man/man6/vestrel.6" ||
  { echo "the man page does not name $live/share/vestrel" >&2; exit 1; }
tree "$live" >"$work/live.tree"
DESTDIR="$work/staged" cmake --install "$build" --prefix "$live" >/dev/null
uninstall | grep -qx "Removed [0-9]* files and [0-9]* folders from $work/staged$live" ||
  { echo "the uninstall of a staged install said otherwise" >&2; exit 1; }
tree "$live" | diff "$work/live.tree" - || { echo "the uninstall of a staged install changed $live" >&2; exit 1; }
left=$(find "$work/staged" -type f -o -type d -name vestrel)
[ -z "$left" ] || { echo "the uninstall of a staged install left:" "$left" >&2; exit 1; }

cmake --install "$build" --prefix "$live" >/dev/null
uninstall >/dev/null
left=$(find "$live" -type f -o -type d -name vestrel)
[ "$left" = "$live/share/applications/other.desktop" ] ||
  { echo "the uninstall left (or took):" "$left" >&2; exit 1; }
if uninstall 2>/dev/null; then echo "a second uninstall found something to remove" >&2; exit 1; fi
echo "the uninstall took away what each install put in place, and nothing else"
