#!/usr/bin/env bash
# Without a display the game cannot open its window: it says why under the title "Error" and
# ends with exit code -1 (255 to the shell).
set -uo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" \
  "$game" >"$work/out.log" 2>&1
status=$?
cat "$work/out.log"
[ "$status" -eq 255 ] || { echo "expected exit status 255, got $status"; exit 1; }
grep -q '^Error: ' "$work/out.log" || { echo "no error message"; exit 1; }
