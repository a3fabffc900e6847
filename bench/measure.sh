# shellcheck shell=bash
# Sourced by the benches that measure a running program from outside it, and inside their Xvfb
# session.

clock_ticks=$(getconf CLK_TCK)
measure_sh=$(realpath "${BASH_SOURCE[0]}")

# xvfb_session SCREEN ARG...: runs the script on stdin in an Xvfb session of SCREEN (WxHxD), ARG...
# as its $1..., with this file sourced and the window manager started. -noreset: on a desktop some
# client (the window manager at least) stays connected; without one, Xvfb resets itself each time
# the last client leaves, and the next start waits for that. The display number starts at a random
# one: benches started at once race for the first free one.
xvfb_session() {
  local screen=$1
  shift
  # shellcheck disable=SC2016 # expanded by the session's shell
  xvfb-run -n "$((100 + RANDOM % 800))" -a -s "-noreset -screen 0 $screen" \
    bash -c 'set -euo pipefail; source "$0"; start_window_manager; source /dev/stdin' "$measure_sh" "$@"
}

# start_window_manager: starts $WM when it is set, and gives it a moment to take the screen.
start_window_manager() {
  if [ -n "${WM:-}" ]; then
    $WM >/dev/null 2>&1 &
    sleep 0.5
  fi
}

# median: the middle one of the numbers on stdin, one a line; n/a when there is none.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print v[int((NR + 1) / 2)] }'; }

# elapsed_ms START END: the milliseconds between two readings of $EPOCHREALTIME, bash's own
# clock (a forked `date` would add its start-up to the figures).
elapsed_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }

# peak_mib PID: the peak resident memory of PID so far (VmHWM), in MiB.
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# cpu_over PID SECONDS: the share of one core, in %, that PID takes over the next SECONDS.
cpu_over() {
  local before
  before=$(cpu_ticks "$1")
  sleep "$2"
  awk -v t="$(($(cpu_ticks "$1") - before))" -v hz="$clock_ticks" -v s="$2" \
    'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# standing PID SECONDS: the share of a core that PID takes over SECONDS, the same once the focus
# went to the root window (as when the player turns to another program), then its peak resident
# memory (VmHWM) in MiB and its threads, on one line.
standing() {
  local shown
  shown=$(cpu_over "$1" "$2")
  xdotool windowfocus "$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)" 2>/dev/null || true
  sleep 1
  echo "$shown $(cpu_over "$1" "$2")" \
    "$(peak_mib "$1")" \
    "$(awk '/^Threads:/ { print $2 }' "/proc/$1/status")"
}

# thread_times PID: one line per thread, its name and the nanoseconds it ran (schedstat: the clock
# ticks of stat are 10 ms, too coarse for a thread that runs a few milliseconds a minute).
thread_times() {
  local task
  for task in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(tr ' ' '_' <"$task/comm")" "$(cut -d' ' -f1 "$task/schedstat")" 2>/dev/null || true
  done
}

# threads_over PID SECONDS: each thread's share of one core, in %, over the next SECONDS, threads
# of one name summed, the busiest first, then the whole process as "all".
threads_over() {
  local before
  before=$(thread_times "$1")
  sleep "$2"
  { sed 's/^/- /' <<<"$before"; thread_times "$1" | sed 's/^/+ /'; } |
    awk -v s="$2" '{ ran[$2] += ($1 == "+" ? $3 : -$3) }
      END { for (n in ran) { printf "%s %.3f\n", n, 100 * ran[n] / 1e9 / s; all += ran[n] }
        printf "all %.3f\n", 100 * all / 1e9 / s }' | sort -k2,2 -rn
}

# monotonic: now on CLOCK_MONOTONIC, the clock of the frame times the game writes.
monotonic() { python3 -c 'import time; print(f"{time.monotonic():.3f}")'; }

# at FRACTION LENGTH: that fraction of a length, in whole pixels.
at() { awk -v f="$1" -v n="$2" 'BEGIN { printf "%d", f * n }'; }

# click_at X Y: a click at X and Y, fractions of the screen's $width and $height (the stage is
# scaled to the window: the same fractions at every size).
# shellcheck disable=SC2154 # the session sets the screen's size
click_at() { xdotool mousemove "$(at "$1" "$width")" "$(at "$2" "$height")" click 1; }

# swipe_left: drags across the theme strip from right to left: the next three themes.
swipe_left() {
  local y x
  y=$(at 0.4 "$height")
  xdotool mousemove "$(at 0.8 "$width")" "$y" mousedown 1
  for x in 0.7 0.6 0.5 0.4 0.3 0.2; do
    xdotool mousemove "$(at "$x" "$width")" "$y"
    sleep 0.04
  done
  xdotool mouseup 1
  sleep 1
}

# strip_place THEME: the theme strip's swipes and the column of THEME: purple blue cyan, then cyan
# green yellow, then yellow orange red.
strip_place() {
  case $1 in
    purple) echo "0 0.2" ;; blue) echo "0 0.5" ;; cyan) echo "0 0.8" ;;
    green) echo "1 0.5" ;; yellow) echo "1 0.8" ;; orange) echo "2 0.5" ;; *) echo "2 0.8" ;;
  esac
}

# stored_game_store THEME [CHOSEN]: a fresh store in $XDG_DATA_HOME in English, with a game of the
# classic mode, easy, stored for THEME (its play screen offers to continue that game), and CHOSEN
# the theme chosen last, the one the menus show (THEME by default).
stored_game_store() {
  local store="$XDG_DATA_HOME/Tavrin Games/Vestrel" balls
  balls=$(for i in $(seq 0 80); do case $i in 20 | 21 | 22 | 32) echo 1 ;; *) echo 0 ;; esac; done | paste -sd,)
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$store"
  printf '{"save":{"lang":"en","theme":"%s","music":-0.6,"sound":-1},"plays":{"1_%s_4":{"mode":1,"theme":"%s","hard":4,"score":0,"level":1,"bestScore":0,"balls":[%s]}}}' \
    "${2:-$1}" "$1" "$1" "$balls" >"$store/vestrel.json"
}

# steady FILE: the median and the busiest frame in CPU time of bench/steady_pass's frame times,
# which does the same work every frame: how uneven the machine itself was meanwhile.
steady() {
  [ -s "$1" ] || { echo "n/a"; return; }
  awk '{ print $3 }' "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f→%.1f\n", v[int((NR + 1) / 2)], v[NR] }'
}
