#!/usr/bin/env bash
# The disk of the data folder fills up while a game is played (a tmpfs of 64 KiB in a mount
# namespace of the test's own, so root only: elsewhere the test says so and passes). Leaving the
# game, the save fails and a box over the game says so in the chosen language, once: the next
# failed save shows none. With room again, closing the game writes the game with its score. The
# store stays whole throughout.
set -euo pipefail
if ! unshare -m true 2>/dev/null; then
  echo "save_failure: no mount namespace to be had here (root only); nothing tested"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unshare -m bash -s "$1" "$2" "$work" "$(dirname "$0")/game_window.sh" <<'NAMESPACE'
set -euo pipefail
game="$1"; closer="$2"; work="$3"
source "$4"
mount --make-rprivate /
export XDG_DATA_HOME="$work/data"
store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
mkdir -p "$store"
mount -t tmpfs -o size=64k tmpfs "$store"
trap 'kill "$xvfb_pid" 2>/dev/null || true; umount "$store" 2>/dev/null || true' EXIT
printf '{"save":{"lang":"de","theme":"purple","music":-0.6,"sound":-1,"lastPlay":"1_purple_4"},"plays":{"1_purple_4":{"mode":1,"theme":"purple","hard":4,"score":0,"level":1,"bestScore":0,"balls":[%s]}}}\n' \
  "$(line_balls)" >"$store/vestrel.json"
start_xvfb "$work/display"
export DISPLAY=":$(cat "$work/display")"
width=1024; height=600
# Box lines on stderr, each shown once on the screen.
boxes() { grep -c '^Vestrel Vudev: ' "$work/game.log" || true; }
# Windows of that title on the screen: the game's, and a box over it.
titled() { xwininfo -root -tree | grep -c '"Vestrel Vudev"' || true; }
click_cell() {
  xdotool mousemove "$(awk -v c="$1" 'BEGIN { printf "%d", 0.46 * 1024 + c * 60 }')" \
    "$(awk -v r="$2" 'BEGIN { printf "%d", 0.1 * 600 + r * 60 }')" click 1
  sleep 0.6
}
# Continues the last game, moves the fourth ball into the line, and Escape: the game is stored.
play_and_escape() {
  click_at 0.06 0.1; sleep 3.5
  click_cell 3 5
  click_cell 2 5
  sleep 1
  xdotool key Escape; sleep 1.5
}
leave() { click_at 0.3 0.7; sleep 1.5; }  # yes: the main screen

"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for_window "$pid" "$work/game.log" >/dev/null
sleep 4.5  # the intro, then the main screen
before=$(cat "$store/vestrel.json")
dd if=/dev/zero of="$store/filler" bs=4k count=64 2>/dev/null || true  # the disk is full

play_and_escape
for _ in $(seq 1 50); do [ "$(titled)" -ge 2 ] && break; sleep 0.1; done
[ "$(titled)" -ge 2 ] || { echo "no box over the game"; cat "$work/game.log"; exit 1; }
import -window root "$work/box.png"
grep -q '^Vestrel Vudev: Der Spielstand kann nicht gespeichert werden: Der Datenträger ist voll\.$' \
  "$work/game.log" || { echo "the box does not say why in German"; cat "$work/game.log"; exit 1; }
"$closer" "Vestrel Vudev"  # the box, on top
sleep 1
[ "$(titled)" -eq 1 ] || { echo "the box did not go"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the game ended with the box"; cat "$work/game.log"; exit 1; }
leave

play_and_escape  # fails again, silently
leave
[ "$(titled)" -eq 1 ] || { echo "a second box"; exit 1; }
[ "$(boxes)" -eq 1 ] && [ "$(grep -c 'Could not save' "$work/game.log")" -ge 2 ] ||
  { echo "not one box for two failed saves"; cat "$work/game.log"; exit 1; }
[ "$(cat "$store/vestrel.json")" = "$before" ] || { echo "the store changed while the disk was full"; exit 1; }
! ls "$store" | grep -q "\.tmp-" || { echo "a temporary file was left: $(ls "$store")"; exit 1; }

rm "$store/filler"  # room again
xdotool key Escape
wait_for_exit "$pid" "Escape on the main screen"
grep -Eq '"1_purple_4":\{[^}]*"score":[1-9]' "$store/vestrel.json" || { echo "the game was not stored with its score"; cat "$store/vestrel.json"; exit 1; }
[ "$(boxes)" -eq 1 ] || { echo "more than one box"; exit 1; }
if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then mkdir -p "$VESTREL_E2E_SHOTS"; cp "$work"/*.png "$VESTREL_E2E_SHOTS/"; fi
echo "save_failure: one box for two failed saves; the game stored once there was room"
NAMESPACE
