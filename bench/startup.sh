#!/usr/bin/env bash
# The real binary on SDL's software renderer under Xvfb: time from process start to the first
# presented frame (five runs), and peak memory over five seconds of running.
set -euo pipefail
game="${1:-build/bin/vestrel}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
xvfb-run -a -s '-screen 0 1024x600x24' bash -s "$game" <<'SESSION'
game="$1"
for run in 1 2 3 4 5; do
  VESTREL_EXIT_AFTER_FRAMES=1 "$game" 2>&1 | grep 'run report'
done
VESTREL_EXIT_AFTER_FRAMES=150 "$game" 2>&1 | grep 'run report'
SESSION
