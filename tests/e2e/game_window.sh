# Sourced by the end-to-end tests, most of it inside their Xvfb session.

# xvfb_session -s SERVER-ARGS COMMAND...: runs COMMAND with DISPLAY on an X server of its own,
# which ends with it. The server takes a free display number itself, so tests run side by side.
xvfb_session() {
  [ "$1" = -s ] || { echo "usage: xvfb_session -s SERVER-ARGS COMMAND..." >&2; exit 2; }
  local server_args session status=0
  read -ra server_args <<<"$2"
  shift 2
  session=$(mktemp -d)
  start_xvfb "$session/display" "${server_args[@]}"
  DISPLAY=":$(cat "$session/display")" "$@" || status=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$session"
  [[ "$xvfb_cookies" != "$session"/* ]] || unset xvfb_cookies
  return "$status"
}

# game_alone GAME FOLDER: prints the path of a copy of the game in FOLDER (hard links where it
# can) without its image library's description, so that the loading picture stays.
game_alone() {
  mkdir -p "$2"
  cp -al "$(dirname "$1")/." "$2/" 2>/dev/null || cp -a "$(dirname "$1")/." "$2/"
  rm "$2/libraries/img1024x600.json"
  echo "$2/vestrel"
}

# line_balls: prints a stored board (81 cells, column by column) with three balls of one colour
# in column 2, rows 2 to 4, and a fourth at column 3 of row 5, which makes a line when it moves to
# column 2.
line_balls() {
  local balls="" i ball
  for i in $(seq 0 80); do
    case $i in 20 | 21 | 22 | 32) ball=1 ;; *) ball=0 ;; esac
    balls="$balls${balls:+,}$ball"
  done
  echo "$balls"
}

# last_game_store: prints a store whose last game (classic, purple, score 5) makes a line with one
# move: play_line below.
last_game_store() {
  printf '{"save":{"lang":"en","theme":"purple","music":-0.6,"sound":-1,"lastPlay":"1_purple_4"},"plays":{"1_purple_4":{"mode":1,"theme":"purple","hard":4,"score":5,"level":1,"bestScore":5,"balls":[%s]}}}' \
    "$(line_balls)"
}

# stored_score STORE: prints the score of that last game in the store file STORE, if it has one.
stored_score() {
  grep -o '"1_purple_4":{[^}]*' "$1" | grep -o '"score":[0-9]*' | cut -d: -f2 || true
}

# play_line: in a game just started on a 1024x600 screen with last_game_store's store, waits for
# the main screen, continues the last game and makes its line with the mouse.
play_line() {
  sleep 6                            # the intro, then the main screen (slow on a busy machine)
  xdotool mousemove 61 60 click 1    # resume: the last game comes in
  sleep 5
  local cell
  for cell in 3 2; do                # the fourth ball, column 3 of row 5, into column 2
    xdotool mousemove $((1024 * 46 / 100 + cell * 60)) $((600 / 10 + 5 * 60)) click 1
    sleep 0.6
  done
  sleep 1
}

# wait_for_window PID LOG: prints the id of the game's window once it is open; ends the test with
# the game's log when the game stops first or no window opens within 30 s.
wait_for_window() {
  local pid="$1" log="$2" window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name '^Vestrel Vudev$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && { echo "$window"; return; }
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before its window opened" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  echo "no window titled 'Vestrel Vudev'" >&2
  exit 1
}

# start_xvfb FILE [SERVER-ARGS...]: starts an X server of the test's own (one it may take down) on
# a free display, sets xvfb_pid and writes the display's number to FILE; ends the test when none is
# ready within 10 s. The screen is 1024x600x24 unless the arguments say otherwise. As on a desktop,
# clients need the server's cookie: a test's servers share one, in the file XAUTHORITY names.
# -noreset: as a desktop's server never does, since its session always holds a client. Reset when
# its last client leaves, the server would drop whoever connected meanwhile, on a busy machine
# the game itself.
start_xvfb() {
  local file="$1"
  shift
  (($#)) || set -- -screen 0 1024x600x24
  if [ -z "${xvfb_cookies:-}" ]; then
    xvfb_cookies="$file.cookies"
    # For any display (family ffff, no address, no number): the server picks its number later.
    echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
      xauth -f "$xvfb_cookies" nmerge - 2>/dev/null
    export XAUTHORITY="$xvfb_cookies"
  fi
  Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$xvfb_cookies" "$@" 3>"$file" </dev/null 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return
    sleep 0.1
  done
  echo "no X server started" >&2
  exit 1
}

# two_screens FOLDER: starts two X servers of the test's own (start_xvfb), adds them to $servers and
# sets a and b to their displays.
two_screens() {
  start_xvfb "$1/a"; servers="$servers $xvfb_pid"
  start_xvfb "$1/b"; servers="$servers $xvfb_pid"
  a=":$(cat "$1/a")"
  b=":$(cat "$1/b")"
}

# wait_for_box CLOSER TITLE PID: ends the test unless a window titled TITLE (a box) shows within
# 10 s while PID runs; CLOSER is close_window.
wait_for_box() {
  for _ in $(seq 1 100); do
    "$1" --exists "$2" >/dev/null && return
    kill -0 "$3" 2>/dev/null || { echo "the game ended before its box titled '$2' showed" >&2; exit 1; }
    sleep 0.1
  done
  echo "no window titled '$2'" >&2
  exit 1
}

# wait_for_exit PID WHAT [STATUS]: ends the test unless the game ends within 5 s with exit code
# STATUS (0 unless given).
wait_for_exit() {
  local pid="$1" what="$2" expected="${3:-0}" status=0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then echo "$what: the game did not end" >&2; kill "$pid"; exit 1; fi
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || { echo "$what: exit status $status" >&2; exit 1; }
}

# click_at FX FY: a click at a point given as fractions of the screen ($width x $height), where
# the menu places its buttons.
click_at() {
  xdotool mousemove "$(awk -v f="$1" -v n="$width" 'BEGIN { printf "%d", f * n }')" \
    "$(awk -v f="$2" -v n="$height" 'BEGIN { printf "%d", f * n }')" click 1
  sleep 0.2
}

# wait_for_port LOG: prints the port a fake service wrote as the first line of its log; ends the
# test when none comes within 5 s.
wait_for_port() {
  local log="$1" port=""
  for _ in $(seq 1 100); do
    port=$(head -n 1 "$log" 2>/dev/null || true)
    [ -n "$port" ] && { echo "$port"; return; }
    sleep 0.05
  done
  echo "the fake service did not start" >&2
  cat "$log" >&2
  exit 1
}
