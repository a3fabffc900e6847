#!/usr/bin/env bash
# The menu in the real window, driven with the mouse and the keyboard, once per language: a start
# with no language chosen, on a system whose language the game lacks, runs the maker's intro into
# the language screen;
# the language's button leads to the main screen; Escape there ends the program with code 0 and
# the choice stored. VESTREL_E2E_SCREEN (default 1024x600) sets the screen; VESTREL_E2E_SHOTS
# names a folder that keeps a screenshot of each language's main screen for review.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"
screen="${VESTREL_E2E_SCREEN:-1024x600}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

xvfb_session -s "-screen 0 ${screen}x24" bash -s "$game" "$work" "$screen" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"; screen="$3"
source "$4"
width=${screen%x*}; height=${screen#*x}
# Whether the main screen's title stands at the top: the bright lettering over the dark sky.
title_shown() {
  import -window root "$work/probe.png"
  local mean
  mean=$(convert "$work/probe.png" -crop "40%x8%+$((width * 3 / 10))+$((height * 11 / 100))" \
    -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }'
}
i=0
for lang in en de fr es ru by; do
  export XDG_DATA_HOME="$work/data-$lang"
  mkdir -p "$XDG_DATA_HOME/Tavrin Games/Vestrel"
  printf '{"save":{"lang":"xx","theme":"blue","music":-0.6,"sound":-1},"plays":{}}' \
    >"$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
  LC_ALL=ja_JP.UTF-8 "$game" >"$work/$lang.log" 2>&1 &
  pid=$!
  window=$(wait_for_window "$pid" "$work/$lang.log")
  # Through the intro to the language screen, whose button for the language leads to the main
  # screen; clicks before the buttons have arrived do nothing.
  sleep 3
  [ "$lang" = en ] && import -window root "$work/lang.png"
  for _ in $(seq 1 40); do
    click_at "$(awk -v i=$i 'BEGIN { print 0.1 + 0.16 * i }')" 0.5
    sleep 0.5
    title_shown && break
  done
  title_shown || { echo "$lang: the main screen did not come"; cat "$work/$lang.log"; exit 1; }
  sleep 1
  import -window root "$work/main-$lang.png"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Escape
  wait_for_exit "$pid" "$lang: Escape on the main screen"
  stored="$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
  grep -q "\"lang\":\"$lang\"" "$stored" || { echo "$lang: not stored"; cat "$stored"; exit 1; }
  i=$((i + 1))
done
SESSION

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work"/*.png "$VESTREL_E2E_SHOTS/"
fi
