#!/usr/bin/env bash
# A game in each mode, played in the real window with the mouse: from the main screen a mode,
# a theme chosen on the swiped strip, the easy difficulty, and the stored game of that combination
# continued from the play screen. A ball is moved to complete a line, and the score on the screen
# changes; Escape asks whether to leave, "yes" goes back to the main screen, and Escape there ends
# the program with the game and its score stored. Every combination has a stored game whose balls
# stand in cells that every board shape has. VESTREL_E2E_SCREEN (default 1024x600) sets the screen;
# VESTREL_E2E_SHOTS names a folder that keeps the screenshots.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"
screen="${VESTREL_E2E_SCREEN:-1024x600}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

balls=$(line_balls)
plays=""
for mode in 1 2 3; do
  for theme in purple blue cyan green yellow orange red; do
    plays="$plays${plays:+,}\"${mode}_${theme}_4\":{\"mode\":$mode,\"theme\":\"$theme\",\"hard\":4,\"score\":0,\"level\":1,\"bestScore\":0,\"balls\":[$balls]}"
  done
done

xvfb_session -s "-screen 0 ${screen}x24" bash -s "$game" "$work" "$screen" "$plays" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"; screen="$3"; plays="$4"
source "$5"
width=${screen%x*}; height=${screen#*x}
scale=$(awk -v w="$width" -v h="$height" 'BEGIN { s = w / 1024; if (h / 600 < s) s = h / 600; print s }')
at() { awk -v f="$1" -v n="$2" 'BEGIN { printf "%d", f * n }'; }
# Clicks the board's cell at column $1, row $2.
click_cell() {
  xdotool mousemove "$(awk -v c="$1" -v w="$width" -v s="$scale" 'BEGIN { printf "%d", 0.46 * w + c * 60 * s }')" \
    "$(awk -v r="$2" -v h="$height" -v s="$scale" 'BEGIN { printf "%d", 0.1 * h + r * 60 * s }')" click 1
  sleep 0.6
}
# Drags across the theme strip from right to left.
swipe_left() {
  local y x
  y=$(at 0.4 "$height")
  xdotool mousemove "$(at 0.8 "$width")" "$y" mousedown 1
  for x in 0.7 0.6 0.5 0.4 0.3 0.2; do xdotool mousemove "$(at $x "$width")" "$y"; sleep 0.04; done
  xdotool mouseup 1
  sleep 0.5
}
# The pixels of the score's place that differ between two screenshots.
score_change() {
  local place="$(at 0.3 "$width")x$(at 0.1 "$height")+$(at 0.05 "$width")+$(at 0.05 "$height")"
  convert "$1" -crop "$place" +repage "$work/score-a.png"
  convert "$2" -crop "$place" +repage "$work/score-b.png"
  compare -metric AE -fuzz 15% "$work/score-a.png" "$work/score-b.png" null: 2>&1 || true
}
column=0.2
for mode in classic action time; do
  export XDG_DATA_HOME="$work/data-$mode"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
  mkdir -p "$store"
  printf '{"save":{"lang":"en","theme":"purple","music":-0.6,"sound":-1},"plays":{%s}}' "$plays" >"$store/vestrel.json"
  "$game" >"$work/$mode.log" 2>&1 &
  pid=$!
  wait_for_window "$pid" "$work/$mode.log" >/dev/null
  sleep 4.5                       # the intro, then the main screen
  click_at "$column" 0.5; sleep 1.5  # the mode: the theme strip
  import -window root "$work/$mode-themes.png"
  swipe_left
  click_at 0.5 0.4; sleep 1.5     # the theme in the middle: the difficulties
  click_at 0.35 0.45; sleep 1.5   # easy: the play screen offers the stored game
  import -window root "$work/$mode-play.png"
  click_at 0.85 0.4; sleep 3.5    # continue: the board comes in
  import -window root "$work/$mode-before.png"
  click_cell 3 5
  click_cell 2 5
  sleep 1.5
  import -window root "$work/$mode-after.png"
  changed=$(score_change "$work/$mode-before.png" "$work/$mode-after.png")
  echo "$mode: $changed pixels of the score changed"
  [ "${changed%%.*}" -gt 100 ] || { echo "$mode: the score did not change on the screen"; exit 1; }
  xdotool key Escape; sleep 1.5   # the question
  import -window root "$work/$mode-exit.png"
  click_at 0.3 0.7; sleep 1.5     # yes: the main screen
  xdotool key Escape
  wait_for_exit "$pid" "$mode: Escape on the main screen"
  grep -Eq '"score":[1-9]' "$store/vestrel.json" || { echo "$mode: no game stored with its score"; exit 1; }
  column=$(awk -v c="$column" 'BEGIN { print c + 0.3 }')
done
SESSION

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work"/*.png "$VESTREL_E2E_SHOTS/"
fi
