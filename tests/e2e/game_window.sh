# Sourced by the end-to-end tests inside their Xvfb session.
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
