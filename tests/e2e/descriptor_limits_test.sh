#!/usr/bin/env bash
# With few file descriptors (ulimit -n) the game never crashes, never shows a black window and
# never hangs: what it cannot open ends it with the box "Error" that gives the reason, status
# 255, or it plays on (silent, or unsaved after a box that says so). Every box that shows is
# closed, as a player would.
set -euo pipefail
closer="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
export SDL_AUDIODRIVER=dummy

xvfb_session -s "-screen 0 1024x600x24" bash -s "$1" "$closer" "$work" <<'SESSION'
set -uo pipefail
game="$1"; closer="$2"; work="$3"
# Windows titled as the game: its own, and a box over it.
titled() { xwininfo -root -tree | grep -c '"Vestrel Vudev"' || true; }
for limit in 7 8 9 10 11 12 16; do
  log="$work/limit$limit.log"
  (ulimit -n "$limit" && XDG_DATA_HOME="$work/data$limit" exec "$game") >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    "$closer" Error >/dev/null 2>&1 || true
    [ "$(titled)" -lt 2 ] || "$closer" "Vestrel Vudev"
    sleep 0.1
  done
  status=0
  if kill -0 "$pid" 2>/dev/null; then
    mean=$(import -window root -colorspace gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' ||
      { echo "limit $limit: a black window (brightness $mean)"; cat "$log"; exit 1; }
    kill -TERM "$pid"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "limit $limit: status $status after a stop signal"; cat "$log"; exit 1; }
  else
    wait "$pid" || status=$?
    [ "$status" -eq 255 ] && grep -q '^Error: .*Too many open files' "$log" ||
      { echo "limit $limit: status $status, no box with the reason"; cat "$log"; exit 1; }
  fi
  echo "limit $limit: status $status"
done
SESSION
