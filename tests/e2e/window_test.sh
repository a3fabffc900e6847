#!/usr/bin/env bash
# The real game in a real window on an Xvfb screen: it opens its window titled "Vestrel Vudev",
# shows its loading picture, keeps running, and ends cleanly, its store written, when the window
# is closed. The game (entry and program) runs from a folder of its own without the image library,
# so the picture stays. VESTREL_E2E_SCREEN sets another screen size, VESTREL_E2E_SHOT keeps the
# screenshot.
set -euo pipefail
closer="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
game=$(game_alone "$1" "$work/alone")
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

xvfb_session -s "-screen 0 ${VESTREL_E2E_SCREEN:-1024x600x24}" bash -s "$game" "$closer" "$work" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; closer="$2"; work="$3"
source "$4"
"$game" >"$work/out.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/out.log")
echo "window $window: $(xdotool getwindowname "$window")"
sleep 1.5
import -window root "$work/shot.png"
mean=$(convert "$work/shot.png" -colorspace Gray -format '%[fx:mean]' info:)
echo "screen brightness $mean"
awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || { echo "the screen is black"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the game stopped running"; cat "$work/out.log"; exit 1; }
[ -n "${VESTREL_E2E_SHOT:-}" ] && cp "$work/shot.png" "$VESTREL_E2E_SHOT"
"$closer" "Vestrel Vudev"
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end when its window was closed"; kill "$pid"; exit 1; fi
status=0
wait "$pid" || status=$?
echo "exit status $status"
cat "$work/out.log"
[ "$status" -eq 0 ]
# Whole, from its first brace to its last: the window went before the store was written, and
# the process waited for the write.
store="$work/data/Tavrin Games/Vestrel/vestrel.json"
tr -d '\n' <"$store" | grep -q '^{".*"save":{.*}$' ||
  { echo "the store was not written whole on the way out"; cat "$store"; exit 1; }
SESSION
