#!/usr/bin/env bash
# The real binary under Xvfb, once with the renderer it picks itself and once with each of SDL's
# renderers forced: start to first picture and to the frame at which the game is ready (median of
# RUNS runs), CPU over 10 s on the main screen and while suspended, peak memory, and the time
# from the window manager's close request to the end of the process (the store is written on the
# way out).
#
#   bench/startup.sh [build/bin/vestrel] [build/tests/close_window]
#   RUNS=15 SCREEN=1920x1080x24 RENDERERS="default software opengl" bench/startup.sh
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
export RUNS="${RUNS:-15}" RENDERERS="${RENDERERS:-default software opengl}"
screen="${SCREEN:-1024x600x24}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

xvfb-run -a -s "-screen 0 $screen" bash -s "$game" "$closer" "$work" <<'SESSION'
set -euo pipefail
game="$1"; closer="$2"; work="$3"
ticks=$(getconf CLK_TCK)

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print v[int((NR + 1) / 2)] }'; }
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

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
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  idle=$(awk -v t="$(( after - before ))" -v hz="$ticks" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
  # The focus taken away (given to the root window): the game is suspended and nothing moves.
  xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)" 2>/dev/null || true
  sleep 1
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  suspended=$(awk -v t="$(( after - before ))" -v hz="$ticks" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
  peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status")
  start=$(now_ms)
  "$closer" "Vestrel Vudev"
  wait "$pid" || true
  exit_ms=$(( $(now_ms) - start ))
  stored=no
  [ -s "$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json" ] && stored=yes

  echo "== $renderer: ${choice#vestrel: }"
  echo "   first frame      $(median <"$work/first") ms (median of $RUNS)"
  echo "   ready frame      $(median <"$work/ready") ms"
  echo "   CPU, menu shown  $idle % of a core over 10 s (the theme's scenery moves)"
  echo "   CPU, suspended   $suspended % of a core over 10 s (focus lost: nothing moves)"
  echo "   peak memory      $peak MiB (VmHWM), $threads threads"
  echo "   close to exit    $exit_ms ms (store written: $stored)"
done
SESSION
