#!/usr/bin/env bash
# One copy of the game owns its data folder, whatever screen each copy is on: a second copy,
# started on another X display while the first runs, says so on stderr and in a box on its own
# screen, writes nothing, and ends with exit status 2 once the box is closed. The first runs on
# and writes its store at its end. The lock file left behind blocks nobody: the game starts again
# after the first has ended, and again after a copy was killed. The copies run without the image
# library (the loading picture stays); the store is read and written all the same.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
closer="$2"
work=$(mktemp -d)
servers=""
trap 'kill $servers 2>/dev/null || true; rm -rf "$work"' EXIT
game=$(game_alone "$1" "$work/alone")
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
mkdir -p "$store"
printf '{"save":{"lang":"de","theme":"red"}}\n' >"$store/vestrel.json"

two_screens "$work"

# start NAME DISPLAY: starts a copy on DISPLAY, its output in NAME.log; sets pid.
start() {
  DISPLAY="$2" "$game" >"$work/$1.log" 2>&1 &
  pid=$!
}

start first "$a"; first=$pid
DISPLAY="$a" wait_for_window "$first" "$work/first.log" >/dev/null
before=$(ls -l --time-style=full-iso "$store"; cat "$store/vestrel.json")

start second "$b"; second=$pid
for _ in $(seq 1 100); do
  DISPLAY="$b" "$closer" --exists "Vestrel Vudev" >/dev/null && break
  kill -0 "$second" 2>/dev/null || { echo "the second copy ended without its box"; cat "$work/second.log"; exit 1; }
  sleep 0.1
done
DISPLAY="$b" "$closer" --exists "Vestrel Vudev" >/dev/null || { echo "the second copy showed no box"; exit 1; }
if DISPLAY="$b" xdotool search --name '^Vestrel Vudev$' >/dev/null 2>&1; then
  echo "the second copy opened the game's window"
  exit 1
fi
sleep 0.5
DISPLAY="$b" import -window root "$work/second.png"
grep -q "already running" "$work/second.log" || { echo "the second copy did not say why it ends"; cat "$work/second.log"; exit 1; }
DISPLAY="$b" "$closer" "Vestrel Vudev"
wait_for_exit "$second" "the second copy" 2
echo "second copy: $(cat "$work/second.log")"
[ "$(ls -l --time-style=full-iso "$store"; cat "$store/vestrel.json")" = "$before" ] || { echo "the second copy wrote in the data folder"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first copy stopped"; cat "$work/first.log"; exit 1; }

DISPLAY="$a" "$closer" "Vestrel Vudev"
wait_for_exit "$first" "the first copy"
grep -q '"lang":"de"' "$store/vestrel.json" || { echo "the first copy did not write its store"; exit 1; }
[ -e "$store/vestrel.lock" ] || { echo "no lock file beside the store"; exit 1; }

# After the first's end, and after a copy was killed, the game starts and owns the folder again.
start third "$b"; third=$pid
DISPLAY="$b" wait_for_window "$third" "$work/third.log" >/dev/null
kill -KILL "$third"
{ wait "$third"; } 2>/dev/null || true
start fourth "$a"; fourth=$pid
DISPLAY="$a" wait_for_window "$fourth" "$work/fourth.log" >/dev/null
sleep 0.5
kill -0 "$fourth" 2>/dev/null || { echo "the game did not start after a copy was killed"; cat "$work/fourth.log"; exit 1; }
DISPLAY="$a" "$closer" "Vestrel Vudev"
wait_for_exit "$fourth" "the copy after a killed one"
if grep -q "already running" "$work/third.log" "$work/fourth.log"; then
  echo "a lock left behind was taken for a running copy"
  exit 1
fi

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work/second.png" "$VESTREL_E2E_SHOTS/"
fi
