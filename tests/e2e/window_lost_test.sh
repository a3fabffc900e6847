#!/usr/bin/env bash
# The game's window lost from outside ends the game as a close does, with everything stored and
# exit status 1, in each way it can go: the client that owns the window killed (as xkill and
# xdotool's windowkill do), the window destroyed by another client, destroyed while unmapped (when
# nothing draws in it), the X server gone. Each time the last game (score 5) is continued from
# the main screen and a line is made with the mouse; the store then holds the game with its new
# score.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"; closer="$2"
work=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
width=1024; height=600

balls=$(line_balls)

# Clicks the board's cell at column $1, row $2.
click_cell() {
  xdotool mousemove $((width * 46 / 100 + $1 * 60)) $((height / 10 + $2 * 60)) click 1
  sleep 0.6
}

for way in killed destroyed "unmapped then destroyed" "server gone"; do
  export XDG_DATA_HOME="$work/data-${way// /-}"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
  mkdir -p "$(dirname "$store")"
  printf '{"save":{"lang":"en","theme":"purple","music":-0.6,"sound":-1,"lastPlay":"1_purple_4"},"plays":{"1_purple_4":{"mode":1,"theme":"purple","hard":4,"score":5,"level":1,"bestScore":5,"balls":[%s]}}}' \
    "$balls" >"$store"
  start_xvfb "$work/display"; server=$xvfb_pid
  export DISPLAY=":$(cat "$work/display")"
  "$game" >"$work/game.log" 2>&1 &
  pid=$!
  window=$(wait_for_window "$pid" "$work/game.log")
  sleep 6                            # the intro, then the main screen (slow on a busy machine)
  click_at 0.06 0.1; sleep 5         # resume: the last game comes in
  click_cell 3 5
  click_cell 2 5
  sleep 1
  import -window root "$work/${way// /-}.png"
  case "$way" in
    killed) xdotool windowkill "$window" ;;
    destroyed) "$closer" --destroy "Vestrel Vudev" ;;
    "unmapped then destroyed")
      xdotool windowunmap "$window"
      sleep 0.5
      "$closer" --destroy "Vestrel Vudev"
      ;;
    "server gone") kill "$server" ;;
  esac
  wait_for_exit "$pid" "$way" 1
  score=$(grep -o '"1_purple_4":{[^}]*' "$store" | grep -o '"score":[0-9]*' | cut -d: -f2 || true)
  echo "$way: score stored ${score:-none}"
  [ "${score:-0}" -gt 5 ] || { echo "$way: the game's new score was not stored"; cat "$work/game.log"; exit 1; }
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
done

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work"/*.png "$VESTREL_E2E_SHOTS/"
fi
