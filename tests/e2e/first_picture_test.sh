#!/usr/bin/env bash
# The first picture on a 1920x1080 screen. With a window manager: the loading picture appears
# once, over the whole screen, and stays so through the program's taking over the window (no
# small picture in the middle of black, no black frame in between); the window is full screen
# from the first, so no request to switch goes to the window manager, and it stays on screen when
# it loses the focus. Without one: the window keeps its own size, the picture in it, in the middle
# of the screen. The game runs without its image library, so that the loading picture stays.
set -euo pipefail
watcher="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
game=$(game_alone "$1" "$work/alone")
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
command -v matchbox-window-manager >/dev/null ||
  { echo "matchbox-window-manager is missing (scripts/install-deps.sh installs it)"; exit 1; }

xvfb_session -s "-screen 0 1920x1080x24" bash -s "$game" "$watcher" "$work" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; watcher="$2"; work="$3"
source "$4"
# wait_for_program LOG: until the program has taken the window over.
wait_for_program() {
  for _ in $(seq 1 300); do
    grep -q '^vestrel: renderer' "$1" && return
    sleep 0.1
  done
  echo "the program did not take the window over"; cat "$1"; exit 1
}

echo "-- with a window manager"
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
manager=$!
sleep 0.5
"$watcher" 60000 >"$work/watch.log" &
watching=$!
sleep 0.2
"$game" >"$work/managed.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/managed.log")
wait_for_program "$work/managed.log"
sleep 1.5  # the program's first frames and its switch to full screen
kill -TERM "$watching"
status=0
wait "$watching" || status=$?
cat "$work/watch.log"
[ "$status" -eq 0 ] || { echo "the first picture did not show once, whole, and stay"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT}, $(xprop -id "$window" _NET_WM_STATE)"
[ "$WIDTH" -eq 1920 ] && [ "$HEIGHT" -eq 1080 ] || { echo "the window is not full screen"; exit 1; }
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
  { echo "the window manager does not hold the window full screen"; exit 1; }
# The focus given to the root window: the game pauses, its window stays on screen.
xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)" 2>/dev/null || true
sleep 1
xwininfo -id "$window" | grep -q 'Map State: IsViewable' ||
  { echo "the window left the screen with the focus"; exit 1; }
kill "$pid" "$manager"
wait "$pid" "$manager" 2>/dev/null || true

echo "-- without a window manager"
"$game" >"$work/alone.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/alone.log")
wait_for_program "$work/alone.log"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 600 ] && [ "$X" -eq 448 ] && [ "$Y" -eq 240 ] ||
  { echo "the window did not keep its own size in the middle of the screen"; exit 1; }
import -window root "$work/alone.png"
# The picture's corners inside the window, the screen's corner outside it. The layout is made for
# the screen: scaled to the window's width, it leaves 12 rows of black above and below.
for point in 450,254 1469,254 450,825 1469,825 10,10; do
  echo "$point $(convert "$work/alone.png" -format "%[fx:p{$point}.intensity]" info:)"
done >"$work/points"
cat "$work/points"
awk 'NR < 5 && $2 < 0.03 { bad = 1 } NR == 5 && $2 > 0.03 { bad = 1 } END { exit bad }' \
  "$work/points" || { echo "the picture is not in the window in the middle of black"; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
SESSION
