#!/usr/bin/env bash
# Starts the game, or says why it cannot. With --check-display it only checks that there is a
# display to show it on, so that `make run` says so before it builds anything.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Vestrel Vudev needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  exit 1
fi
[ "$1" = "--check-display" ] && exit 0
exec "$1"
