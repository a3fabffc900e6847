#!/usr/bin/env bash
# Each colour theme in the real binary under Xvfb with a window manager, at each screen size: CPU
# of one core on the standing main screen and on a game waiting for a move, the busiest frame and
# the 99th percentile of the frames' work (input, the scenery's handlers, drawing, presenting) in
# those moments, the busiest in CPU time (on a busy machine the time taken counts the waits for a
# core too), and the peak memory (VmHWM) once both were shown. SECONDS_EACH (default 10; 60 for
# the full measure) is how long each screen is watched; REPEAT runs each case again and prints
# every run, for medians on a busy machine. The frames over the busiest-frame goal (8 ms up to
# 1024x600, 16 ms above; GOAL_MS sets another) are counted and the slowest of them listed, to
# tell a lone spike from a tail. Beside each watched screen, bench/steady_pass does the same work
# every frame (a blend of the window's size) on a core of its own: its median and busiest in CPU
# time show how uneven the machine itself was in that minute.
#
#   bench/themes.sh [build/bin/vestrel] [build/tests/close_window] [build/bench/steady_pass]
#   SECONDS_EACH=60 SCREENS="1024x600 1920x1080" THEMES="cyan blue" REPEAT=3 bench/themes.sh
#   WM="" bench/themes.sh   # without a window manager (the window keeps its own size)
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
pass="$(realpath "${3:-$(dirname "$game")/../bench/steady_pass}")"
export SECONDS_EACH="${SECONDS_EACH:-10}" REPEAT="${REPEAT:-1}"
export THEMES="${THEMES:-yellow red purple orange green cyan blue}"
export WM="${WM-matchbox-window-manager -use_titlebar no}"
screens="${SCREENS:-1024x600 1920x1080}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

printf '| theme | screen | CPU, main screen | CPU, game waiting | busiest frame, main / game | 99th percentile, main / game | busiest frame in CPU time | frames over the goal, main / game | steady pass, median → busiest, main / game | peak memory |\n'
printf '|---|---|---|---|---|---|---|---|---|---|\n'
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

for screen in $screens; do
  xvfb_session "${screen}x24" "$game" "$closer" "$pass" "$work" "$screen" <<'SESSION'
game="$1"; closer="$2"; pass="$3"; work="$4"; screen="$5"
width=${screen%x*}; height=${screen#*x}
goal=${GOAL_MS:-$(( width * height > 1024 * 600 ? 16 : 8 ))}

# watch PID NAME: sets cpu (% of a core) and the moment's bounds on the monotonic clock (from,
# to); the steady pass runs meanwhile, its times in $work/steady-NAME.
watch() {
  local before after steady=""
  rm -f "$work/steady-$2"
  [ ! -x "$pass" ] || { "$pass" "$width" "$height" "$SECONDS_EACH" "$work/steady-$2" & steady=$!; }
  from=$(monotonic)
  before=$(cpu_ticks "$1")
  sleep "$SECONDS_EACH"
  after=$(cpu_ticks "$1")
  to=$(monotonic)
  [ -z "$steady" ] || wait "$steady" || true
  cpu=$(awk -v t="$(( after - before ))" -v hz="$clock_ticks" -v s="$SECONDS_EACH" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }')
}
# frames FILE FROM TO: of the frames started in between, the busiest and the 99th percentile
# (time taken), the busiest in CPU time, and the frames over the goal: how many of how many, and
# the times of the five slowest (time taken / CPU time).
frames() {
  awk -v a="$2" -v b="$3" '$1 >= a && $1 < b { print $2, $3 }' "$1" | sort -n |
    awk -v goal="$goal" '{ v[NR] = $1; c[NR] = $2; if ($2 > cpu) cpu = $2; if ($1 > goal) over++ }
      END { if (NR == 0) { print "n/a n/a n/a n/a"; exit }
      i = int(0.99 * NR + 0.999); if (i < 1) i = 1
      slowest = ""; for (j = NR; j > NR - 5 && j > NR - over; j--)
        slowest = slowest sprintf("%s%.1f/%.1f", slowest == "" ? ":" : ",", v[j], c[j])
      printf "%.1f %.1f %.1f %d/%d%s\n", v[NR], v[i], cpu, over, NR, slowest }'
}
for theme in $THEMES; do
  for _ in $(seq 1 "$REPEAT"); do
    # A stored game of the classic mode: the play screen offers to continue it.
    export XDG_DATA_HOME="$work/data"
    stored_game_store "$theme"
    VESTREL_FRAME_TIMES="$work/frames" "$game" >"$work/log" 2>&1 &
    pid=$!
    sleep 7  # past the loading and the intro: the main screen stands
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "| $theme | $screen | the game ended: $(tail -n 1 "$work/log") |"
      continue
    fi
    watch "$pid" main; main_cpu=$cpu; main_from=$from; main_to=$to
    click_at 0.2 0.5 && sleep 2      # the classic mode: the theme strip
    read -r swipes column < <(strip_place "$theme")
    for _ in $(seq 1 "$swipes"); do swipe_left; done
    click_at "$column" 0.4 && sleep 2  # the theme: the difficulties
    click_at 0.35 0.45 && sleep 2      # easy: the play screen offers the stored game
    click_at 0.85 0.4 && sleep 4       # continue: the board comes in
    [ -z "${SHOTS:-}" ] || { mkdir -p "$SHOTS"; import -window root "$SHOTS/$theme-$screen.png"; }
    watch "$pid" game; game_cpu=$cpu; game_from=$from; game_to=$to
    peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
    "$closer" "Vestrel Vudev"
    wait "$pid" || true
    read -r main_max main_p99 main_cpu_max main_over < <(frames "$work/frames" "$main_from" "$main_to")
    read -r game_max game_p99 game_cpu_max game_over < <(frames "$work/frames" "$game_from" "$game_to")
    printf '| %s | %s | %s %% | %s %% | %s / %s ms | %s / %s ms | %s / %s ms | %s / %s | %s / %s ms | %s MiB |\n' \
      "$theme" "$screen" "$main_cpu" "$game_cpu" "$main_max" "$game_max" "$main_p99" "$game_p99" \
      "$main_cpu_max" "$game_cpu_max" "$main_over" "$game_over" \
      "$(steady "$work/steady-main")" "$(steady "$work/steady-game")" "$peak"
  done
done
SESSION
done
