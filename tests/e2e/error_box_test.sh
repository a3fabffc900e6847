#!/usr/bin/env bash
# A message box goes when its game goes, and holds nothing of the game's. A second copy refused
# while another runs, killed while its box shows, leaves no process behind, however often it is
# done. A game whose installation is damaged, killed while it shows why, leaves none either, nor
# its lock: the next start is not refused but shows the same box, and ends with status 255 once
# that box is closed.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
closer="$2"
damaged="$(cd "$(dirname "$0")/../fuzz/corpus/picture" && pwd)/hang-bkgd-past-the-end.bin"
work=$(mktemp -d)
servers=""
trap 'kill $servers 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$(dirname "$1")" "$work/game"
cp "$damaged" "$work/game/img1024x600/menu.png"
alone=$(game_alone "$1" "$work/alone")
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

two_screens "$work"

# start NAME DISPLAY GAME: starts GAME on DISPLAY, its output in NAME.log and a mark of NAME in its
# environment, by which what it starts is found too; sets pid.
start() {
  DISPLAY="$2" VESTREL_E2E_RUN="$work/$1" "$3" >"$work/$1.log" 2>&1 &
  pid=$!
}

# processes NAME: the processes started as NAME and what they started, zombies aside.
processes() { grep -lzx "VESTREL_E2E_RUN=$work/$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }

# killed_without_a_trace NAME PID DISPLAY TITLE: sends PID a terminate signal and ends the test
# unless, within 5 s of its end, no process started as NAME is left and no box shows.
killed_without_a_trace() {
  kill -TERM "$2"
  wait_for_exit "$2" "$1" 143
  for _ in $(seq 1 50); do
    [ -z "$(processes "$1")" ] && ! DISPLAY="$3" "$closer" --exists "$4" >/dev/null && return
    sleep 0.1
  done
  echo "$1: its box outlived it: $(processes "$1" | tr '\n' ' ')"
  exit 1
}

start first "$a" "$alone"; first=$pid
DISPLAY="$a" wait_for_window "$first" "$work/first.log" >/dev/null
for round in 1 2 3; do
  start "refused-$round" "$b" "$alone"
  DISPLAY="$b" wait_for_box "$closer" "Vestrel Vudev" "$pid"
  [ "$(processes "refused-$round" | wc -l)" -ge 2 ] || { echo "the box is not a process of its own"; exit 1; }
  killed_without_a_trace "refused-$round" "$pid" "$b" "Vestrel Vudev"
done
DISPLAY="$a" "$closer" "Vestrel Vudev"
wait_for_exit "$first" "the first copy"

start damaged "$a" "$work/game/vestrel"
DISPLAY="$a" wait_for_box "$closer" "Error" "$pid"
DISPLAY="$a" import -window root "$work/damaged.png"
# The program answers the signal after 2 s, its frame loop being over.
killed_without_a_trace damaged "$pid" "$a" "Error"
start again "$a" "$work/game/vestrel"
DISPLAY="$a" wait_for_box "$closer" "Error" "$pid"
DISPLAY="$a" "$closer" "Error"
wait_for_exit "$pid" "the start after a killed one" 255
grep -q "already running" "$work/again.log" && { echo "the start after a killed one was refused"; exit 1; }

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work/damaged.png" "$VESTREL_E2E_SHOTS/"
fi
