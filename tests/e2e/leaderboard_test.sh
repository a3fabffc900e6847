#!/usr/bin/env bash
# A whole game of the time mode to its end in the real window, and its score on the leaderboard:
# a stored game whose bottle is all but empty is resumed from the main screen and runs dry within
# seconds; on the end screen a name is typed, without a click into the field, and submitted with
# Enter to the fake user-data service, whose log must show the submission (name, score, country)
# and then the list request of the leaderboard that follows, whose first row must carry the
# player's flag. VESTREL_E2E_SCREEN (default 1024x600) sets the screen; VESTREL_E2E_SHOTS names a
# folder that keeps the screenshots.
set -euo pipefail
game="$1"
fake="$3"
screen="${VESTREL_E2E_SCREEN:-1024x600}"
work=$(mktemp -d)
key='e2e-key:16-chars'
fake_pid=""
cleanup() {
  [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null || true
  if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESTREL_E2E_SHOTS"
    cp "$work"/*.png "$VESTREL_E2E_SHOTS/" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

board=3_blue_5
# A rival already on the board, so the new row has to take its place by score.
"$fake" "$key" UA --score "$board" Rival 1000 de >"$work/fake.log" 2>&1 &
fake_pid=$!
source "$(dirname "$0")/game_window.sh"
port=$(wait_for_port "$work/fake.log")

export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
export VESTREL_USERDATA_HOST="127.0.0.1:$port" VESTREL_USERDATA_KEY="$key"
mkdir -p "$XDG_DATA_HOME/Tavrin Games/Vestrel"
# One drain step from the end: the first step of a resumed game comes 2.5 s after it starts.
printf '%s' '{"save":{"lang":"en","theme":"blue","music":-0.6,"sound":-1,"country":"ua",' \
  "\"lastPlay\":\"$board\"},\"plays\":{\"$board\":{\"mode\":3,\"theme\":\"blue\",\"hard\":5," \
  '"score":4321,"level":2,"bestScore":4321,"bottle":1,"timerTop":300,"balls":null}}}' \
  >"$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"

xvfb_session -s "-screen 0 ${screen}x24" bash -s "$game" "$work" "$screen" \
  "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"; screen="$3"
source "$4"
width=${screen%x*}; height=${screen#*x}
px() { awk -v f="$1" -v s="$2" 'BEGIN { printf "%d", f * s }'; }
# Clicks at a point given as fractions of the screen, where the menu places its items.
click_at() { xdotool mousemove "$(px "$1" "$width")" "$(px "$2" "$height")" click 1; }
# The share of the pixels of a region (x y width height, fractions of the screen) of the last
# probe for which a colour test (an ImageMagick fx expression) holds.
region_mean() {
  convert "$work/probe.png" \
    -crop "$(px "$3" "$width")x$(px "$4" "$height")+$(px "$1" "$width")+$(px "$2" "$height")" \
    +repage -fx "($5) ? 1 : 0" -format '%[fx:mean]' info:
}
probe() { import -window root "$work/probe.png"; }
# Whether the last probe shows a region (x y width height) of which more than a share holds a
# colour test.
probe_shows() { awk -v m="$(region_mean "$1" "$2" "$3" "$4" "$5")" -v s="$6" 'BEGIN { exit !(m > s) }'; }
# The end screen's name field: a white box, whatever the scenery around it does.
name_field_shown() { probe_shows 0.25 0.35 0.4 0.05 'r > 0.95 && g > 0.95 && b > 0.95' 0.9; }
# The main screen's green resume button in the top left corner.
resume_shown() { probe_shows 0.03 0.05 0.06 0.1 'g > 0.5 && r < 0.45 && b < 0.45' 0.2; }
fail() {
  echo "$1"; import -window root "$work/failed.png" || true
  echo "requests seen by the service:"; tail -n +2 "$work/fake.log"; cat "$work/game.log"; exit 1
}
submitted() { grep -q '^/score_submit ' "$work/fake.log"; }
listed_after_submit() { sed -n '/^\/score_submit /,$p' "$work/fake.log" | grep -q '^/score_list '; }

# Without a window manager a full-screen switch leaves the window at its first size on a larger
# screen; one is started when there is one.
if command -v matchbox-window-manager >/dev/null; then
  matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
fi
"$game" >"$work/game.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid" "$work/game.log")
# Through the intro to the main screen, whose resume button continues the stored game; the
# game runs dry and the end screen comes. No click may land there: it would take the keyboard
# from the name field.
ended=""
for _ in $(seq 1 60); do
  probe
  if name_field_shown; then ended=yes; break; fi
  if resume_shown; then click_at 0.06 0.1; fi
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the game ended early"
done
[ -n "$ended" ] || fail "the end screen did not come"
sleep 1
import -window root "$work/theend.png"

# The field takes the keyboard as soon as the screen stands, and Enter submits.
xdotool type --delay 50 "Tester"
sleep 0.3
import -window root "$work/named.png"
xdotool key Return
for _ in $(seq 1 50); do
  listed_after_submit && break
  sleep 0.1
done
submitted || fail "no score was submitted"
listed_after_submit || fail "no leaderboard came after the submission"
# The rows slide in.
sleep 2
import -window root "$work/leaderboard.png"
cp "$work/leaderboard.png" "$work/probe.png"
# The flags at the left of the list: Ukraine's blue and yellow in the first row (the new score
# above the rival's), none of that blue in the second (Germany's).
share() { region_mean 0.15 "$1" 0.15 0.07 "$2"; }
blue='b > 0.55 && r < 0.15 && g > 0.2 && g < 0.5'
yellow='r > 0.7 && g > 0.6 && b < 0.3'
first_blue=$(share 0 "$blue"); first_yellow=$(share 0 "$yellow"); second_blue=$(share 0.07 "$blue")
echo "flag colours: first row blue $first_blue yellow $first_yellow, second row blue $second_blue"
awk -v b="$first_blue" -v y="$first_yellow" -v s="$second_blue" \
  'BEGIN { exit !(b > 0.02 && y > 0.02 && s < 0.005) }' ||
  fail "the new row with its flag is not first in the list"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
sleep 0.5
xdotool key Escape
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "Escape did not end the game"; fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
SESSION

echo "requests seen by the service:"; tail -n +2 "$work/fake.log"
submission=$(grep '^/score_submit ' "$work/fake.log")
[ "$(grep -c '^/score_submit ' "$work/fake.log")" -eq 1 ] || { echo "not one submission"; exit 1; }
for pair in "id=$board" "name=Tester" "score=4321" "country=ua"; do
  grep -q "[?&]\?$pair&" <<<"$submission&" || { echo "the submission lacks $pair"; exit 1; }
done
grep -q ' checksum-ok$' <<<"$submission" || { echo "the submission's checksum is wrong"; exit 1; }
sed -n '/^\/score_submit /,$p' "$work/fake.log" | grep -q "^/score_list .*id=$board&" ||
  { echo "the leaderboard after the submission asked for another board"; exit 1; }
grep -q '"name": *"Tester"' "$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json" ||
  { echo "the name was not stored"; exit 1; }
echo "submitted and listed: Tester 4321 on $board"
