#!/usr/bin/env bash
# The layout made for the screen, in a window of another size: the game goes full screen on a
# 1920x1080 screen under a window manager, then the window manager goes and the window is resized
# to three sizes. Each shows the whole stage scaled to fit and centred between black bars; closing
# the window still ends the game cleanly. VESTREL_E2E_SHOTS names a folder that keeps the
# screenshots.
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

xvfb_session -s "-screen 0 1920x1080x24" bash -s "$game" "$2" "$work" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; closer="$2"; work="$3"
source "$4"
stage_w=1920; stage_h=1080
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$game" >"$work/game.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/game.log")

# The window's place and the stage's scale and offset in it: x, y, w, h, scale, left, top.
fit() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v sw=$stage_w -v sh=$stage_h 'BEGIN {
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
sleep 3
check_fit full
kill "$wm"; wait "$wm" 2>/dev/null || true
sleep 0.5
xdotool windowmove "$window" 0 0
for size in 1400x700 800x800 1024x600; do
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  check_fit "window-$size"
done
"$closer" "Vestrel Vudev"
wait_for_exit "$pid" "closing the window"
SESSION
