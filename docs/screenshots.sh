#!/usr/bin/env bash
# Makes the README's screenshots from the real game: under Xvfb at 1024x600 with a window manager
# (without one the window never goes full screen), in a data folder of its own seeded with stored
# games, so that every run shows the same screens. Two runs of the game: the main screen, then the
# last game continued from its resume button; and a time-mode game one drain step from its end,
# continued the same way, whose bottle runs dry into the end screen. Each shot is scaled to
# 640 pixels wide in 256 colours and written to docs/.
#
#   docs/screenshots.sh [build/bin/vestrel]
#   MAIN_THEME=cyan GAME_THEME=yellow END_THEME=blue docs/screenshots.sh
set -euo pipefail
docs="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "${1:-$docs/../build/bin/vestrel}")"
export MAIN_THEME="${MAIN_THEME:-cyan}" GAME_THEME="${GAME_THEME:-yellow}" END_THEME="${END_THEME:-blue}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
source "$docs/../tests/e2e/game_window.sh"

xvfb_session -s "-screen 0 1024x600x24" bash -s "$game" "$work" "$docs" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"; docs="$3"
source "$docs/../tests/e2e/game_window.sh"
width=1024; height=600
store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
mkdir -p "$store"
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
sleep 0.5

# seed THEME LAST PLAY: a store with English chosen, the sound off, THEME the last theme chosen
# and PLAY (a stored game as JSON) the last game, under the key LAST.
seed() {
  printf '{"save":{"lang":"en","theme":"%s","music":-0.6,"sound":-1,"lastPlay":"%s"},"plays":{"%s":%s}}' \
    "$1" "$2" "$2" "$3" >"$store/vestrel.json"
}
# wait_until_shown X Y W H TEST SHARE: waits up to 30 s until more than SHARE of a region of the
# screen (fractions of it) passes an ImageMagick fx TEST.
wait_until_shown() {
  local region share
  region="$(awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v W="$width" -v H="$height" \
    'BEGIN { printf "%dx%d+%d+%d", w * W, h * H, x * W, y * H }')"
  for _ in $(seq 1 60); do
    import -window root "$work/probe.png"
    share=$(convert "$work/probe.png" -crop "$region" +repage -fx "($5) ? 1 : 0" -format '%[fx:mean]' info:)
    awk -v m="$share" -v s="$6" 'BEGIN { exit !(m > s) }' && return
    sleep 0.5
  done
  echo "the screen awaited did not come" >&2
  cat "$work/game.log" >&2
  exit 1
}
# The main screen's green resume button in its top left corner.
wait_for_resume() { wait_until_shown 0.03 0.05 0.06 0.1 'g > 0.5 && r < 0.45 && b < 0.45' 0.2; }
# shoot NAME: the screen as docs/NAME.png, small enough for a README.
shoot() {
  import -window root "$work/$1.png"
  convert "$work/$1.png" -resize 640x +dither -colors 256 -strip "PNG8:$docs/$1.png"
}
# start: the game from the seeded store, once its window is open.
start() {
  "$game" >"$work/game.log" 2>&1 &
  pid=$!
  wait_for_window "$pid" "$work/game.log" >/dev/null
}
stop() {
  kill "$pid"
  wait_for_exit "$pid" "the game asked to end"
}

# A classic game half-way, as the board shows it, a row a line: a ball's colour (1 to 7), its
# negative for a small ball of the next wave, "." for a free cell; stored column by column.
board=$(awk '{ for (c = 1; c <= 9; c++) cell[(c - 1) * 9 + NR - 1] = ($c == "." ? 0 : $c) }
  END { for (i = 0; i < 81; i++) printf "%s%s", (i ? "," : ""), cell[i] }' <<'BOARD'
.  2  .  .  .  5  .  .  3
.  .  4  .  .  .  1  .  .
6  .  .  1  .  .  .  7  .
.  3  .  1  .  2  .  .  .
.  .  .  .  .  .  4  4  4
5  . -2  1  .  .  .  .  .
.  .  .  .  3  .  6  .  2
7  .  5  .  . -7  .  .  .
.  4  .  .  6  .  . -1  5
BOARD
)
seed "$MAIN_THEME" "1_${GAME_THEME}_4" \
  "{\"mode\":1,\"theme\":\"$GAME_THEME\",\"hard\":4,\"score\":1240,\"level\":3,\"bestScore\":2860,\"bottle\":40,\"balls\":[$board]}"
start
wait_for_resume
sleep 2  # the rest of the main screen's items come in
shoot main
click_at 0.06 0.1
sleep 4            # the board comes in
click_at 0.58 0.2  # the green ball in the second row, selected
sleep 0.5
shoot game
stop

# A time-mode game whose bottle is all but empty: the first drain step of a continued game comes
# 2.5 s after it starts, and ends it.
seed "$END_THEME" "3_${END_THEME}_5" \
  "{\"mode\":3,\"theme\":\"$END_THEME\",\"hard\":5,\"score\":4321,\"level\":2,\"bestScore\":4321,\"bottle\":1,\"timerTop\":300,\"balls\":null}"
start
wait_for_resume
click_at 0.06 0.1
# The end screen's name field: a white box, whatever the scenery around it does.
wait_until_shown 0.25 0.35 0.4 0.05 'r > 0.95 && g > 0.95 && b > 0.95' 0.9
sleep 1
xdotool type --delay 50 "Morgan"  # the field takes the keyboard at once
sleep 0.5
shoot end
stop
SESSION
