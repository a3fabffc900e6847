#!/usr/bin/env bash
# An interrupt or terminate signal while the game is still loading (its program started, the
# loading picture on screen, no frame yet) ends it cleanly, through its frame loop, with exit
# code 0. (Before the program starts, the signal ends the process as it would any other.)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
export SDL_AUDIODRIVER=dummy

xvfb_session -s "-screen 0 1024x600x24" bash -s "$1" "$work" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"
source "$3"
for signal in TERM INT; do
  export XDG_DATA_HOME="$work/$signal"
  "$game" >"$work/$signal.log" 2>&1 &
  pid=$!
  wait_for_window "$pid" "$work/$signal.log" >/dev/null
  # The program says which renderer it chose once it has started, before its first frame.
  for _ in $(seq 1 100); do
    grep -q "vestrel: renderer" "$work/$signal.log" && break
    sleep 0.02
  done
  kill -s "$signal" "$pid"
  wait_for_exit "$pid" "SIG$signal on the loading picture"
  echo "SIG$signal: ended cleanly"
done
SESSION
