#!/usr/bin/env bash
# Every file of the installed game, missing, empty, cut in half or overwritten with random bytes.
# A file the game needs to show itself gives a box that fits the screen and names the file, then
# exit status 255; a sound or music track is a line on stderr and the game plays on; the image
# library's description leaves the loading picture on screen. Never a black window that stays.
# The game loads its theme's music as it starts, and each sound effect as it first plays: each
# track's case chooses its theme and damages the effects with it, which only a missing one names
# so soon; a track cut in half plays what is left.
# Cases run on four X servers at once, each on a copy of the game of its own (hard links).
# DAMAGED_FILES=REGEX limits the table to the files it matches.
set -euo pipefail
closer="$2"
game_dir="$(dirname "$1")"
work=$(mktemp -d)
source "$(dirname "$0")/game_window.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# What the game does without a file: "box", "plays" or "loading".
expected() {
  case "$1" in
    sounds/* | music/*) echo plays ;;
    libraries/*) echo loading ;;
    *) echo box ;;
  esac
}

# damage GAME FILE KIND: the game's FILE (a hard link into the build, which stays whole) replaced
# by its damaged self.
damage() {
  local copy="$1/$2" size
  size=$(stat -c %s "$game_dir/$2")
  rm -f "$copy"
  case "$3" in
    missing) ;;
    empty) : >"$copy" ;;
    half) head -c "$((size / 2))" "$game_dir/$2" >"$copy" ;;
    random) head -c "$size" /dev/urandom >"$copy" ;;
  esac
}

# The mean brightness of the screen's middle, 0 to 1.
brightness() {
  import -display "$DISPLAY" -window root -crop 512x300+256+150 +repage -colorspace gray \
    -format '%[fx:mean]' info: 2>/dev/null
}

# check_case N FILE KIND: runs the damaged game on $DISPLAY; prints nothing when it behaves.
check_case() {
  local case="$work/case$1" file="$2" kind="$3" out status=0 box="" width
  pid=""
  cp -al "$game_dir" "$case/game"
  damage "$case/game" "$file" "$kind"
  out="$case/out.log"
  local what
  what=$(expected "$file")
  case "$what" in
    plays)
      local damaged=() sound theme
      [ "$kind" = half ] || damaged+=("$file")
      for sound in "${sounds[@]}"; do
        damage "$case/game" "$sound" "$kind"
        [ "$kind" != missing ] || damaged+=("$sound")
      done
      theme=$(basename "$file" .ogg)
      mkdir -p "$case/data/Tavrin Games/Vestrel"
      printf '{"save":{"lang":"en","theme":"%s","music":0.6,"sound":0.6},"plays":{}}' "$theme" \
        >"$case/data/Tavrin Games/Vestrel/vestrel.json"
      XDG_DATA_HOME="$case/data" VESTREL_EXIT_AFTER_FRAMES=45 timeout 60 "$case/game/vestrel" \
        >"$out" 2>&1 || status=$?
      [ "$status" -eq 0 ] || { echo "$file $kind: the game did not play on (status $status)"; cat "$out"; }
      for sound in "${damaged[@]}"; do
        grep -q "the asset $sound " "$out" || { echo "$sound $kind: stderr does not name it"; cat "$out"; }
      done ;;
    loading)
      XDG_DATA_HOME="$case/data" "$case/game/vestrel" >"$out" 2>&1 &
      pid=$!
      for _ in $(seq 1 100); do grep -q "libraries/" "$out" && break; sleep 0.1; done
      sleep 1
      local light
      light=$(brightness)
      kill -0 "$pid" 2>/dev/null || echo "$file $kind: the game ended"
      kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
      grep -q "$case/game/$file" "$out" || { echo "$file $kind: stderr does not name the file"; cat "$out"; }
      awk -v l="$light" 'BEGIN { exit !(l > 0.1) }' || echo "$file $kind: no loading picture (brightness $light)" ;;
    box)
      XDG_DATA_HOME="$case/data" "$case/game/vestrel" >"$out" 2>&1 &
      pid=$!
      for _ in $(seq 1 300); do
        box=$("$closer" --exists Error 2>/dev/null || true)
        [ -n "$box" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      if [ -z "$box" ]; then
        echo "$file $kind: no box"
      else
        sleep 0.3
        awk -v l="$(brightness)" 'BEGIN { exit !(l > 0.02) }' || echo "$file $kind: a black screen behind the box"
        [ -n "${VESTREL_E2E_SHOTS:-}" ] && import -display "$DISPLAY" -window root "$VESTREL_E2E_SHOTS/damaged-$1.png"
        width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
        [ "$width" -le 1024 ] || echo "$file $kind: the box is $width pixels wide"
      fi
      for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        "$closer" Error >/dev/null 2>&1 || true
        sleep 0.1
      done
      if kill -0 "$pid" 2>/dev/null; then echo "$file $kind: the game did not end"; kill -9 "$pid"; fi
      wait "$pid" || status=$?
      [ "$status" -eq 255 ] || echo "$file $kind: exit status $status"
      grep -q "$case/game/$file" "$out" || { echo "$file $kind: the message does not name the file"; cat "$out"; } ;;
  esac
  rm -rf "$case"
}

# worker DISPLAY-FILE CASES...: runs the cases ("N FILE KIND" each) on an X server of its own.
worker() {
  local display_file="$1"; shift
  start_xvfb "$display_file"
  trap 'kill "$xvfb_pid" ${pid:-} 2>/dev/null' EXIT
  export DISPLAY=":$(cat "$display_file")"
  for entry in "$@"; do
    read -r n file kind <<<"$entry"
    mkdir -p "$work/case$n"
    check_case "$n" "$file" "$kind"
  done
}

mapfile -t installed < <(cd "$game_dir" && find manifest libraries img1024x600 xml1024x600 fonts \
  sounds music -type f ! -name '*.txt' | sort)
mapfile -t files < <(printf '%s\n' "${installed[@]}" | grep -E "${DAMAGED_FILES:-.}")
mapfile -t sounds < <(printf '%s\n' "${installed[@]}" | grep '^sounds/')
cases=()
n=0
for file in "${files[@]}"; do
  [[ "$file" == sounds/* ]] && continue  # with each track
  for kind in missing empty half random; do cases+=("$n $file $kind"); n=$((n + 1)); done
done
echo "${#files[@]} files, ${#cases[@]} cases"
workers=4
for w in $(seq 0 $((workers - 1))); do
  mine=()
  for ((i = w; i < ${#cases[@]}; i += workers)); do mine+=("${cases[$i]}"); done
  worker "$work/display$w" "${mine[@]}" >"$work/worker$w.log" 2>&1 &
  pids+=($!)
done
failed=0
for w in $(seq 0 $((workers - 1))); do wait "${pids[$w]}" || failed=1; done
cat "$work"/worker*.log
if [ "$failed" -ne 0 ] || grep -q . "$work"/worker*.log; then exit 1; fi
echo "every damaged file handled"
