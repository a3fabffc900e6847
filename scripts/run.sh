#!/usr/bin/env bash
# Starts the game, or says why it cannot.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Vestrel Vudev needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  exit 1
fi
exec "$exe"
