#!/usr/bin/env bash
# The layout made for the screen, in a window of another size, on a 1920x1080 screen. Under a
# window manager the game goes full screen; taken out of full screen (_NET_WM_STATE) and resized to
# three sizes, the window shows the whole stage scaled to fit and centred between black bars, and a
# click on a button there still hits it: the language screen's first button leads to the main
# screen and the language is stored. Without a window manager, the window keeps its first size and
# shows the whole stage too, not a corner of it. Closing the window ends the game cleanly.
# VESTREL_E2E_SHOTS names a folder that keeps the screenshots.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"
work=$(mktemp -d)
keep_shots() {
  if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESTREL_E2E_SHOTS"
    cp "$work"/*.png "$VESTREL_E2E_SHOTS/" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap keep_shots EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
store="$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
mkdir -p "$(dirname "$store")"
# No language chosen yet: the language screen follows the intro.
printf '{"save":{"lang":"xx","theme":"blue","music":-0.6,"sound":-1},"plays":{}}' >"$store"

xvfb_session -s "-screen 0 1920x1080x24" bash -s "$game" "$2" "$work" "$store" \
  "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; closer="$2"; work="$3"; store="$4"
source "$5"
stage_w=1920; stage_h=1080

# The window's place and the stage's scale and offset in it: x, y, w, h, scale, left, top.
# (xwininfo, since xdotool counts a reparenting window manager's frame in twice.)
fit() {
  xwininfo -id "$window" | awk -v sw=$stage_w -v sh=$stage_h '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END {
    s = w / sw < h / sh ? w / sw : h / sh
    printf "%d %d %d %d %.6f %d %d", x, y, w, h, s, int((w - s * sw) / 2), int((h - s * sh) / 2)
  }'
}
# mean_of W H X Y: the mean brightness of that part of the screen.
mean_of() {
  import -window root "$work/probe.png"
  convert "$work/probe.png" -crop "${1}x${2}+${3}+${4}" -colorspace Gray -format '%[fx:mean]' info:
}
# check_fit NAME: the stage fills the window between bars of black, and a screenshot is kept.
check_fit() {
  sleep 1.5
  read -r x y w h s left top <<<"$(fit)"
  echo "$1: window ${w}x${h} at $x,$y, stage at scale $s from $left,$top"
  import -window root "$work/$1.png"
  local inside
  inside=$(mean_of $((w - 2 * left - 20)) $((h - 2 * top - 20)) $((x + left + 10)) $((y + top + 10)))
  awk -v m="$inside" 'BEGIN { exit !(m > 0.05) }' || { echo "$1: the stage is not shown ($inside)"; exit 1; }
  if [ "$left" -gt 2 ]; then
    bar=$(mean_of $((left - 1)) "$h" "$x" "$y")
    awk -v m="$bar" 'BEGIN { exit !(m < 0.01) }' || { echo "$1: the left bar is not black ($bar)"; exit 1; }
  fi
  if [ "$top" -gt 2 ]; then
    bar=$(mean_of "$w" $((top - 1)) "$x" "$y")
    awk -v m="$bar" 'BEGIN { exit !(m < 0.01) }' || { echo "$1: the top bar is not black ($bar)"; exit 1; }
  fi
}
# on_screen FX FY: the screen point of a point of the stage given as fractions of it.
on_screen() {
  read -r x y w h s left top <<<"$(fit)"
  awk -v x="$x" -v y="$y" -v s="$s" -v l="$left" -v t="$top" -v fx="$1" -v fy="$2" \
    -v sw=$stage_w -v sh=$stage_h 'BEGIN { printf "%d %d", x + l + fx * sw * s, y + t + fy * sh * s }'
}
# title_shown: the main screen's title stands at the top, bright lettering over the dark sky.
title_shown() {
  read -r x y w h s left top <<<"$(fit)"
  read -r tx ty <<<"$(on_screen 0.3 0.11)"
  local mean
  mean=$(mean_of "$(awk -v s="$s" -v n=$stage_w 'BEGIN { printf "%d", 0.4 * n * s }')" \
    "$(awk -v s="$s" -v n=$stage_h 'BEGIN { printf "%d", 0.08 * n * s }')" "$tx" "$ty")
  awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }'
}

openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
# On a system whose language the game lacks.
LC_ALL=ja_JP.UTF-8 "$game" >"$work/game.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/game.log")
sleep 3
check_fit full
wmctrl -i -r "$window" -b remove,fullscreen
for size in 1400x700 800x800 1024x600; do
  wmctrl -i -r "$window" -e "0,40,30,${size%x*},${size#*x}"
  check_fit "window-$size"
done
# The language screen's first button, once it has come after the intro.
for _ in $(seq 1 40); do
  read -r bx by <<<"$(on_screen 0.1 0.5)"
  xdotool mousemove "$bx" "$by" click 1
  sleep 0.5
  title_shown && break
done
title_shown || { echo "the click on the language's button did not hit it"; cat "$work/game.log"; exit 1; }
import -window root "$work/window-main.png"
"$closer" "Vestrel Vudev"
wait_for_exit "$pid" "closing the window"
grep -q '"lang":"en"' "$store" || { echo "the language was not stored"; cat "$store"; exit 1; }
kill "$wm"; wait "$wm" 2>/dev/null || true

# Without a window manager the full-screen request changes nothing.
"$game" >"$work/alone.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/alone.log")
sleep 3
check_fit no-window-manager
"$closer" "Vestrel Vudev"
wait_for_exit "$pid" "closing the window without a window manager"
SESSION
