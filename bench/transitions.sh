#!/usr/bin/env bash
# Screen changes in the real binary under Xvfb with a window manager, at each screen size. First a
# new player's path: a fresh store, the main screen, the classic mode, the blue theme, easy, the
# play screen with its how-to, a new game, out of it to the main screen, back to the play screen
# that now offers the stored game, and its leaderboard. Then, for each theme, the path of a player
# with a stored game to the play screen and a new game on it, once with that theme the last one
# chosen and once after another (the new game then changes the theme). Each change is clicked
# STEP_SECONDS (default 3) after the last; its row has the busiest frame from its click to the
# next (the most time taken and the most CPU time), the frames over the goal in CPU time (16 ms up
# to 1024x600, 33 ms above; GOAL_MS sets another) and the peak memory (VmHWM) after it: that only
# grows, so the change where it rose is where the peak came from. The first row is the start, to
# the standing main screen, in two rows: the program's first frame, which draws the loading
# picture again, and the busiest after it, the ready frame after the loading picture.
# Beside each run bench/steady_pass does the same work every frame (a blend of the window's size):
# its median and busiest in CPU time, and the load heading each size, tell how quiet the machine
# was. REPEAT runs each case again and prints every run. SHOTS=DIR keeps a screenshot after each
# change (the X server is busy with each, and the times taken grow: for a look, not for figures).
#
#   bench/transitions.sh [build/bin/vestrel] [build/tests/close_window] [build/bench/steady_pass]
#   SCREENS=1920x1080 THEMES="cyan blue" REPEAT=3 bench/transitions.sh
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
pass="$(realpath "${3:-$(dirname "$game")/../bench/steady_pass}")"
export REPEAT="${REPEAT:-1}" STEP_SECONDS="${STEP_SECONDS:-3}"
export THEMES="${THEMES:-yellow red purple orange green cyan blue}"
export WM="${WM-matchbox-window-manager -use_titlebar no}" SHOTS="${SHOTS:+$(realpath -m "$SHOTS")}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

for screen in ${SCREENS:-1024x600 1920x1080}; do
  xvfb_session "${screen}x24" "$game" "$closer" "$work" "$screen" "$pass" <<'SESSION'
game="$1"; closer="$2"; work="$3"; screen="$4"; pass="$5"
width=${screen%x*}; height=${screen#*x}
goal=${GOAL_MS:-$(( width * height > 1024 * 600 ? 33 : 16 ))}
export XDG_DATA_HOME="$work/data"

# launch: starts the game on the store in $XDG_DATA_HOME and waits past the loading and the intro
# for the main screen; the start is the first step, from the clock's zero.
launch() {
  : >"$work/steps"
  rm -f "$work/steady"
  [ ! -x "$pass" ] || { "$pass" "$width" "$height" "$1" "$work/steady" & steady_pid=$!; }
  rm -f "$work/frames"
  VESTREL_FRAME_TIMES="$work/frames" "$game" >"$work/log" 2>&1 &
  pid=$!
  sleep 7.5
  kill -0 "$pid" 2>/dev/null || { echo "the game ended: $(tail -n 1 "$work/log")" >&2; return 1; }
  echo "0 $(peak_mib "$pid") start: the program's first frame (the loading picture again)" >>"$work/steps"
}
# step NAME X Y [SWIPES]: clicks at X Y after SWIPES swipes of the theme strip, and notes the
# moment before them, and the peak memory once the change has played out.
step() {
  local from
  from=$(monotonic)
  for _ in $(seq 1 "${4:-0}"); do swipe_left; done
  click_at "$2" "$3"
  sleep "$STEP_SECONDS"
  echo "$from $(peak_mib "$pid") $1" >>"$work/steps"
  shot=$((shot + 1))
  [ -z "$SHOTS" ] || { mkdir -p "$SHOTS"; import -window root "$SHOTS/$screen-$shot.png"; }
}
# finish: closes the window, and prints a row for each step: its frames up to the next step's
# click, or to the close, and the highest reading of VmHWM so far (a reading can come out a little
# lower than the one before: the kernel's counts of resident pages are approximate).
finish() {
  echo "$(monotonic) 0 the close" >>"$work/steps"
  "$closer" "Vestrel Vudev"
  wait "$pid" || true
  [ -z "${steady_pid:-}" ] || wait "$steady_pid" || true
  # The frames after the first, up to the standing main screen: the busiest is the ready frame.
  sed -i "1a $(awk 'NR == 1 { printf "%.4f", $1 + 0.0001 }' "$work/frames") \
$(awk 'NR == 1 { print $2 }' "$work/steps") start: ready frame after the loading picture" "$work/steps"
  awk -v goal="$goal" 'NR == FNR { from[NR] = $1; peak[NR] = ($2 > peak[NR - 1] ? $2 : peak[NR - 1])
      sub(/^[^ ]+ [^ ]+ /, ""); name[NR] = $0; n = NR; next }
    { for (i = n - 1; i > 0 && $1 < from[i]; i--);
      if (i == 0 || $1 >= from[n]) next
      count[i]++; if ($3 > goal) over[i]++
      if ($2 > wall[i]) wall[i] = $2; if ($3 > cpu[i]) cpu[i] = $3 }
    END { for (i = 1; i < n; i++) printf "| %s | %.1f / %.1f ms | %d/%d | %s MiB |\n",
      name[i], wall[i], cpu[i], over[i], count[i], peak[i] }' "$work/steps" "$work/frames" >"$work/rows"
}
# highest PEAK: the higher of PEAK and the peak memory of the last row.
highest() { awk -v a="$1" '{ sub(/ MiB \|$/, ""); b = $NF } END { print (b > a ? b : a) }' "$work/rows"; }

echo "### $screen: goal $goal ms of CPU time a frame; load $(cut -d' ' -f1-3 /proc/loadavg)"
path_peak=0; themes_peak=0; shot=0
for run in $(seq 1 "$REPEAT"); do
  rm -rf "$XDG_DATA_HOME"
  printf "\nA new player's path, run %s:\n\n" "$run"
  echo "| screen change | busiest frame, time taken / CPU time | frames over the goal | peak memory after it |"
  echo "|---|---|---|---|"
  launch $((8 + 10 * STEP_SECONDS)) || continue
  step "main → theme strip" 0.2 0.5
  step "theme → difficulty" 0.5 0.4
  step "difficulty → play screen (how-to)" 0.35 0.45
  step "play → new game" 0.85 0.77
  step "game → exit question" 0.06 0.89
  step "exit question → main screen" 0.3 0.7
  step "main → theme strip" 0.2 0.5
  step "theme → difficulty" 0.5 0.4
  step "difficulty → play screen (stored game)" 0.35 0.45
  step "play screen → leaderboard" 0.85 0.145
  finish
  cat "$work/rows"
  printf '\nBeside it, the steady pass (median → busiest, CPU): %s ms\n' "$(steady "$work/steady")"
  path_peak=$(highest "$path_peak")
done

printf '\nThe play screen of a stored game → a new game, each theme, the last one chosen or after another\n(the theme before it in the list: the new game changes the theme):\n\n'
echo "| theme | busiest frame, time taken / CPU time | frames over the goal | peak memory of the path | steady pass beside it |"
echo "|---|---|---|---|---|"
before=${THEMES##* }
for theme in $THEMES; do
  for shown in "$theme" "$before"; do
    [ "$shown" != "$theme" ] && name="$theme, after $shown" || name=$theme
    for _ in $(seq 1 "$REPEAT"); do
      stored_game_store "$theme" "$shown"
      launch $((11 + 4 * STEP_SECONDS)) || continue
      read -r swipes column < <(strip_place "$theme")
      step "main → theme strip" 0.2 0.5
      step "theme → difficulty" "$column" 0.4 "$swipes"
      step "difficulty → play screen" 0.35 0.45
      step "$name" 0.85 0.77
      finish
      echo "$(tail -n 1 "$work/rows") $(steady "$work/steady") ms |"
      themes_peak=$(highest "$themes_peak")
    done
  done
  before=$theme
done
printf "\nPeak memory at %s: %s MiB on the new player's path, %s MiB at most on the themes' paths.\n\n" \
  "$screen" "$path_peak" "$themes_peak"
SESSION
done
