#!/usr/bin/env bash
# The still screen: the real binary under Xvfb with a window manager, music and sound off, the main
# screen standing and then the focus gone to the root window, as when the player turns to another
# program (the game pauses and nothing moves). Prints each thread's share of a core over
# SECONDS_STILL (default 30) and the whole process's, then closes the window as a window manager
# does and prints the milliseconds from that request to the window gone from the screen and to the
# end of the process (the store is written on the way out). REPEAT runs it again, each on a store of
# its own. BUSY_DISK=1 keeps the disk of the data folder busy during the close (a writer that
# flushes 64 MiB again and again), as when another program copies files.
#
#   bench/still_screen.sh [build/bin/vestrel] [build/tests/close_window]
#   SECONDS_STILL=60 REPEAT=5 SCREEN=1920x1080x24 bench/still_screen.sh
#   SECONDS_STILL=0 REPEAT=9 BUSY_DISK=1 bench/still_screen.sh   # the close alone, on a busy disk
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
export SECONDS_STILL="${SECONDS_STILL:-30}" REPEAT="${REPEAT:-1}" BUSY_DISK="${BUSY_DISK:-0}"
export WM="${WM-matchbox-window-manager -use_titlebar no}"
screen="${SCREEN:-1024x600x24}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"
xvfb_session "$screen" "$game" "$closer" "$work" <<'SESSION'
game="$1"; closer="$2"; work="$3"

for run in $(seq 1 "$REPEAT"); do
  export XDG_DATA_HOME="$work/data-$run"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
  mkdir -p "$store"
  printf '{"save":{"lang":"en","music":-1,"sound":-1}}' >"$store/vestrel.json"
  "$game" >"$work/log" 2>&1 &
  pid=$!
  sleep 7  # past the loading and the intro: the main screen stands
  echo "== run $run"
  if [ "$SECONDS_STILL" != 0 ]; then
    xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)" 2>/dev/null || true
    sleep 2  # the last frames of the pause
    echo "   still screen, % of a core over $SECONDS_STILL s, by thread:"
    threads_over "$pid" "$SECONDS_STILL" | sed 's/^/     /'
  fi
  writer=""
  if [ "$BUSY_DISK" = 1 ]; then
    (while :; do dd if=/dev/zero of="$work/busy" bs=1M count=64 conv=fsync status=none; done) &
    writer=$!
    sleep 1
  fi
  start=$EPOCHREALTIME
  gone=$("$closer" --timed "Vestrel Vudev" || echo "n/a")
  wait "$pid" || true
  ended=$EPOCHREALTIME
  [ -z "$writer" ] || { kill "$writer"; wait "$writer" 2>/dev/null || true; rm -f "$work/busy"; }
  echo "   close to window gone $gone ms, to the end of the process $(elapsed_ms "$start" "$ended") ms"
  grep -q '"save"' "$store/vestrel.json" || echo "   the store was not written whole" >&2
done
SESSION
