#!/usr/bin/env bash
# Without a display the game cannot open its window: it says why under the title "Error" and
# ends with exit code -1 (255 to the shell). With a display named but no descriptor to spare for
# SDL's connections to it, the reason is the lack of descriptors, not a missing display.
set -uo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work"

# expect_error LOG PATTERN STATUS: the game ended with 255 and said PATTERN after "Error: ".
expect_error() {
  cat "$1"
  [ "$3" -eq 255 ] || { echo "expected exit status 255, got $3"; exit 1; }
  grep -qE "^Error: $2" "$1" || { echo "no error message matching '$2'"; exit 1; }
}

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" >"$work/none.log" 2>&1
expect_error "$work/none.log" "No display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set$" $?

# Six descriptors: the standard three, the loading window's connection and the store's two locks
# (the data folder and its lock file): the program cannot be loaded, and the message says why.
xvfb_session -s "-screen 0 1024x600x24" bash -c 'ulimit -n 6 && exec "$1"' limited "$game" \
  >"$work/limited.log" 2>&1
expect_error "$work/limited.log" "The game's program .*: Too many open files$" $?
