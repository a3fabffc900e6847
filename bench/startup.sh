#!/usr/bin/env bash
# The real binary under Xvfb, once with the renderer it picks itself and once with each of SDL's
# renderers forced: start to first picture and to the frame at which the game is ready (median of
# RUNS runs), CPU over 10 s on the main screen and while suspended, peak memory, and the time
# from the window manager's close request to the end of the process (the store is written on the
# way out), in all and after the store was written.
#
#   bench/startup.sh [build/bin/vestrel] [build/tests/close_window]
#   RUNS=15 SCREEN=1920x1080x24 RENDERERS="default software opengl" bench/startup.sh
#   WM="matchbox-window-manager -use_titlebar no" bench/startup.sh   # with a window manager
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
export RUNS="${RUNS:-15}" RENDERERS="${RENDERERS:-default software opengl}"
screen="${SCREEN:-1024x600x24}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"
xvfb_session "$screen" "$game" "$closer" "$work" <<'SESSION'
game="$1"; closer="$2"; work="$3"

for renderer in $RENDERERS; do
  if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER="$renderer"; fi
  : >"$work/first"; : >"$work/ready"
  for _ in $(seq 1 "$RUNS"); do
    VESTREL_EXIT_AFTER_FRAMES=30 "$game" >"$work/run.log" 2>&1 || true
    report=$(grep 'run report' "$work/run.log" || true)
    sed -n 's/.*first frame presented \([0-9.]*\) ms.*/\1/p' <<<"$report" >>"$work/first"
    sed -n 's/.*ready at frame [0-9]*, \([0-9.]*\) ms.*/\1/p' <<<"$report" >>"$work/ready"
  done
  choice=$(grep -m1 '^vestrel: renderer' "$work/run.log" || echo "vestrel: renderer not reported")

  rm -rf "$XDG_DATA_HOME"
  "$game" >"$work/log" 2>&1 &
  pid=$!
  sleep 6  # past the loading and the intro: the main screen stands
  # Without the focus the game is suspended and nothing moves.
  measures=$(standing "$pid" 10)
  read -r idle suspended peak threads <<<"$measures"
  start=$EPOCHREALTIME
  "$closer" "Vestrel Vudev"
  wait "$pid" || true
  ended=$EPOCHREALTIME
  exit_ms=$(elapsed_ms "$start" "$ended")
  # The store is renamed into place last, which sets its folder's modification time.
  folder="$XDG_DATA_HOME/Tavrin Games/Vestrel"
  after_store=n/a
  if [ -s "$folder/vestrel.json" ]; then
    after_store=$(awk -v end="$ended" -v stored="$(stat -c %.9Y "$folder")" \
      'BEGIN { printf "%.1f", (end - stored) * 1000 }')
  fi

  echo "== $renderer: ${choice#vestrel: }"
  echo "   first frame      $(median <"$work/first") ms (median of $RUNS)"
  echo "   ready frame      $(median <"$work/ready") ms"
  echo "   CPU, menu shown  $idle % of a core over 10 s (the theme's scenery moves)"
  echo "   CPU, suspended   $suspended % of a core over 10 s (focus lost: nothing moves)"
  echo "   peak memory      $peak MiB (VmHWM), $threads threads"
  echo "   close to exit    $exit_ms ms, of which $after_store ms after the store was written"
done
SESSION
