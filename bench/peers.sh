#!/usr/bin/env bash
# The game beside other lines games on one desktop, each measured the same way from outside the
# program: start to first picture and close request to the end of the process (medians of RUNS
# starts), and in the last start the CPU of the standing first screen over 30 s and again with
# the focus lost, and the peak memory (VmHWM) and threads after that. Prints a Markdown table. A peer that is not
# installed is skipped, with the Debian package to install (each is packaged under its command).
#
#   bench/peers.sh [build/bin/vestrel] [build/tests/close_window] [build/tests/watch_start]
#   RUNS=7 PEERS="gtkballs five-or-more klines" SCREEN=1024x600x24 bench/peers.sh
#   WM="" bench/peers.sh   # without a window manager (a window keeps its own size)
set -euo pipefail
game="$(realpath "${1:-build/bin/vestrel}")"
closer="$(realpath "${2:-$(dirname "$game")/../tests/close_window}")"
watcher="$(realpath "${3:-$(dirname "$closer")/watch_start}")"
export RUNS="${RUNS:-7}" WM="${WM-matchbox-window-manager -use_titlebar no}"
screen="${SCREEN:-1024x600x24}"
# Debian installs games in /usr/games, which is on a player's PATH but not on root's.
PATH="$PATH:/usr/games"
programs=("$game")
for peer in ${PEERS-gtkballs five-or-more klines}; do
  if command -v "$peer" >/dev/null; then
    programs+=("$(command -v "$peer")")
  else
    echo "skipped $peer: not installed (apt-get install $peer)" >&2
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# -noreset as in bench/startup.sh: Xvfb would otherwise reset whenever one program ended before
# the next began.
xvfb-run -n "$((100 + RANDOM % 800))" -a -s "-noreset -screen 0 $screen" \
  bash -s "$(dirname "$0")/measure.sh" "$closer" "$watcher" "$work" "${programs[@]}" <<'SESSION'
set -euo pipefail
source "$1"
closer="$2"; watcher="$3"; work="$4"; shift 4
# A desktop session has a message bus: some toolkits end without one. The services that it starts
# for the programs (accessibility, portals, settings) get folders of their own, and the bus and
# they talk on stderr, hence their log.
mkdir -p -m 700 "$work/bus/runtime"
mapfile -t bus < <(HOME="$work/bus" XDG_RUNTIME_DIR="$work/bus/runtime" \
  dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$work/bus.log")
export DBUS_SESSION_BUS_ADDRESS="${bus[0]}"
# The document portal mounts a folder in the bus's home; it unmounts it as it ends after the bus.
trap 'kill "${bus[1]}"; for _ in $(seq 1 50); do grep -q " $work/" /proc/mounts || break; sleep 0.1; done' EXIT
start_window_manager
mkfifo "$work/watch"

# start_watched PROGRAM: starts PROGRAM (its id in pid) and prints the time from its start to its
# first picture: the first sample of watch_start in which any of its nine patches spread over the
# screen is no longer black. The watcher counts from its own start; its first line, read the
# moment it comes, ties that clock to ours.
start_watched() {
  local watching first tied launched line lit=""
  # Line by line: each sample as it comes, not all of them as the watcher ends.
  stdbuf -oL "$watcher" 30000 >"$work/watch" &
  watching=$!
  exec 4<"$work/watch"
  read -r -u 4 first
  tied=$EPOCHREALTIME
  [[ $first =~ ^\ *([0-9.]+)\ ms:\ 0\ of ]] || { echo "the screen is not black: $first" >&2; exit 1; }
  first=${BASH_REMATCH[1]}
  launched=$EPOCHREALTIME
  "$1" >>"$work/log" 2>&1 4<&- &
  pid=$!
  while read -r -t 30 -u 4 line; do
    [[ $line =~ ^\ *([0-9.]+)\ ms:\ [1-9] ]] && { lit=${BASH_REMATCH[1]}; break; }
  done
  kill -TERM "$watching"
  cat <&4 >/dev/null
  wait "$watching" || true
  exec 4<&-
  [ -n "$lit" ] || { echo "$1 showed nothing within 30 s:" >&2; tail -n 20 "$work/log" >&2; exit 1; }
  awk -v lit="$lit" -v first="$first" -v a="$tied" -v b="$launched" \
    'BEGIN { printf "%.1f\n", lit - first - (b - a) * 1000 }'
}

# window_of PID: the program's visible top-level window, once it is open.
window_of() {
  local window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && { echo "$window"; return; }
    sleep 0.1
  done
  echo "no window of process $1" >&2
  exit 1
}

# close_timed PID WINDOW: asks the window to close, as a window manager does, and prints the time
# until the process ended, or "no end" when it did not within 10 s (a watchdog kills it then).
# close_window finds a window by its WM_NAME, which some toolkits leave empty or give to a hidden
# window too (the client leader): a name of its own makes this window the one found.
close_timed() {
  local label="closed by bench $1" watchdog start ended
  xprop -id "$2" -f WM_NAME 8s -set WM_NAME "$label"
  # Stopped in time, the watchdog takes its sleep with it.
  ( trap 'kill $!; exit' TERM; sleep 10 & wait $!; kill "$1" ) 2>/dev/null &
  watchdog=$!
  start=$EPOCHREALTIME
  "$closer" "$label"
  wait "$1" || true
  ended=$EPOCHREALTIME
  if kill "$watchdog" 2>/dev/null; then elapsed_ms "$start" "$ended"; else echo "no end"; fi
  wait "$watchdog" || true
}

echo "| program | first picture, median of $RUNS | CPU, standing first screen | CPU, focus lost |" \
  "peak memory (VmHWM) | threads | close request to exit, median of $RUNS |"
echo "|---|---|---|---|---|---|---|"
for program in "$@"; do
  name=$(basename "$program")
  ( # A home and data folders of its own: the first start is a first start for each program.
    export HOME="$work/$name" XDG_RUNTIME_DIR="$work/$name/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    : >"$work/first"; : >"$work/close"
    for run in $(seq 1 "$RUNS"); do
      start_watched "$program" >>"$work/first"
      window=$(window_of "$pid")
      sleep 6  # past the loading and any opening animation: the first screen stands
      if [ "$run" -eq "$RUNS" ]; then measures=$(standing "$pid" 30); fi
      close_timed "$pid" "$window" >>"$work/close"
    done
    closed="$(median <"$work/close") ms"
    grep -q 'no end' "$work/close" && closed="no end within 10 s in $(grep -c 'no end' "$work/close") runs"
    read -r shown unfocused peak threads <<<"$measures"
    package=$(dpkg-query -S "$program" 2>/dev/null | cut -d: -f1 || true)
    version=$([ -n "$package" ] && dpkg-query -W -f '${Version}' "$package" || echo "built here")
    echo "| $name ($version) | $(median <"$work/first") ms | $shown % of a core | $unfocused % |" \
      "$peak MiB | $threads | $closed |"
  )
done
SESSION
