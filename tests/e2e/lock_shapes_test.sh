#!/usr/bin/env bash
# Two copies on one data folder, whatever lies at the place of its lock file: the first continues
# the last game (score 5) and makes a line while the second, started on another screen meanwhile,
# is refused with exit status 2; the first ends, then the second's box is closed, and the store
# keeps the first's new score. What lies there: a folder, a link into a missing folder, a link to
# itself, a file of another user's that the player may not open (left by a copy once started as
# root), nothing in a read-only data folder (whose store is a link to a file elsewhere), a pipe, a
# link to a missing file. A data folder that cannot be locked at all is not used. Run as root, the
# copies run as nobody, for whom permissions hold.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
closer="$2"
work=$(mktemp -d)
servers=""
trap 'kill $servers 2>/dev/null || true; chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
cp -r "$(dirname "$1")" "$work/game"
export SDL_AUDIODRIVER=dummy
player=() owner=$(id -un)
if [ "$owner" = root ]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups) owner=nobody
fi

two_screens "$work"
# The copies, run as another user, need the servers' cookie as a desktop session gives it them.
chmod 644 "$XAUTHORITY"

n=0
for shape in folder "link into a missing folder" "link to itself" "another user's file" \
  "read-only folder" pipe "link to a missing file"; do
  n=$((n + 1))
  export XDG_DATA_HOME="$work/data-$n"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
  elsewhere="$work/elsewhere-$n"
  mkdir -p "$store" "$elsewhere"
  last_game_store >"$store/vestrel.json"
  chown -R "$owner" "$XDG_DATA_HOME" "$elsewhere"
  lock="$store/vestrel.lock"
  case "$shape" in
    folder) mkdir "$lock" ;;
    "link into a missing folder") ln -s "$elsewhere/gone/vestrel.lock" "$lock" ;;
    "link to itself") ln -s vestrel.lock "$lock" ;;
    "another user's file")
      touch "$lock"
      if [ "$owner" = nobody ]; then chmod 600 "$lock"; else chmod 000 "$lock"; fi
      ;;
    "read-only folder")
      mv "$store/vestrel.json" "$elsewhere/"
      ln -s "$elsewhere/vestrel.json" "$store/vestrel.json"
      chmod 500 "$store"
      ;;
    pipe) mkfifo "$lock" && chown "$owner" "$lock" ;;
    "link to a missing file") ln -s "$elsewhere/vestrel.lock" "$lock" ;;
  esac

  DISPLAY="$a" "${player[@]}" "$work/game/vestrel" >"$work/first-$n.log" 2>&1 &
  first=$!
  DISPLAY="$a" wait_for_window "$first" "$work/first-$n.log" >/dev/null
  DISPLAY="$b" "${player[@]}" "$work/game/vestrel" >"$work/second-$n.log" 2>&1 &
  second=$!
  DISPLAY="$a" play_line
  DISPLAY="$b" wait_for_box "$closer" "Vestrel Vudev" "$second"
  DISPLAY="$a" "$closer" "Vestrel Vudev"
  wait_for_exit "$first" "$shape: the first copy"
  DISPLAY="$b" "$closer" "Vestrel Vudev"
  for _ in $(seq 1 50); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
  done
  score=$(stored_score "$store/vestrel.json")
  echo "$shape: score stored ${score:-none}; the second copy said: $(cat "$work/second-$n.log")"
  [ "${score:-0}" -gt 5 ] || { echo "$shape: the second copy undid the first's line"; exit 1; }
  wait_for_exit "$second" "$shape: the second copy" 2
  grep -q "already running" "$work/second-$n.log" || { echo "$shape: the second copy did not say why it ends"; exit 1; }
done

# A data folder that the player may write but not read cannot be locked: the game says so in a box
# and ends with exit status 2 once it is closed, the store untouched.
export XDG_DATA_HOME="$work/data-unreadable"
store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
mkdir -p "$store"
last_game_store >"$store/vestrel.json"
chown -R "$owner" "$XDG_DATA_HOME"
chmod 300 "$store"
DISPLAY="$b" "${player[@]}" "$work/game/vestrel" >"$work/unreadable.log" 2>&1 &
pid=$!
DISPLAY="$b" wait_for_box "$closer" "Vestrel Vudev" "$pid"
sleep 0.5
DISPLAY="$b" import -window root "$work/unreadable.png"
DISPLAY="$b" "$closer" "Vestrel Vudev"
wait_for_exit "$pid" "an unreadable data folder" 2
echo "an unreadable data folder: $(cat "$work/unreadable.log")"
grep -q "cannot lock its data folder" "$work/unreadable.log" || { echo "the game did not say why it ends"; exit 1; }
[ "$(stored_score "$store/vestrel.json")" = 5 ] || { echo "the store was written"; exit 1; }

if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work/unreadable.png" "$VESTREL_E2E_SHOTS/"
fi
