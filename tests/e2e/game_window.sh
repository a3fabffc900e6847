# Sourced by the end-to-end tests, most of it inside their Xvfb session.

# xvfb_session XVFB-RUN-ARGS...: xvfb-run from a display number drawn at random, so that a test
# does not take the number of the server that the previous test is still taking down.
xvfb_session() { xvfb-run -n "$((100 + RANDOM % 800))" -a "$@"; }

# game_alone GAME FOLDER: prints the path of a copy of the game (its entry and its program) in
# FOLDER, without the assets beside it, so that the loading picture stays.
game_alone() {
  mkdir -p "$2"
  cp "$1" "$2/vestrel"
  cp "$(dirname "$1")/vestrel-program.so" "$2/"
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

# start_xvfb FILE [SCREEN]: starts an X server of the test's own (one it may take down) on a free
# display, sets xvfb_pid and writes the display's number to FILE; ends the test when none is ready
# within 10 s.
start_xvfb() {
  local file="$1"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${2:-1024x600x24}" 3>"$file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return
    sleep 0.1
  done
  echo "no X server started" >&2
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
