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

for way in killed destroyed "unmapped then destroyed" "server gone"; do
  export XDG_DATA_HOME="$work/data-${way// /-}"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"
  mkdir -p "$(dirname "$store")"
  last_game_store >"$store"
  start_xvfb "$work/display"; server=$xvfb_pid
  export DISPLAY=":$(cat "$work/display")"
  "$game" >"$work/game.log" 2>&1 &
  pid=$!
  window=$(wait_for_window "$pid" "$work/game.log")
  play_line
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
  score=$(stored_score "$store")
  echo "$way: score stored ${score:-none}"
  [ "${score:-0}" -gt 5 ] || { echo "$way: the game's new score was not stored"; cat "$work/game.log"; exit 1; }
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
done

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work"/*.png "$VESTREL_E2E_SHOTS/"
fi
