# Sourced inside the Xvfb session of the benches that measure a running program from outside it.

clock_ticks=$(getconf CLK_TCK)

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
    "$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status")" \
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
