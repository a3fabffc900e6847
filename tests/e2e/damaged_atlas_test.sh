#!/usr/bin/env bash
# A damaged picture copied over the menu's atlas (one that once made a decoder go round for ever):
# the game does not hang on its loading picture; it says which file is damaged and ends with exit
# code -1 (255 to the shell). Where a message box can show (a desktop with zenity), it is closed.
set -euo pipefail
closer="$2"
damaged="$(cd "$(dirname "$0")/../fuzz/corpus/picture" && pwd)/hang-bkgd-past-the-end.bin"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/game_window.sh"
cp -r "$(dirname "$1")" "$work/game"
cp "$damaged" "$work/game/img1024x600/menu.png"
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

xvfb_session -s "-screen 0 1024x600x24" bash -s "$work/game/vestrel" "$closer" "$work" <<'SESSION'
set -uo pipefail
game="$1"; closer="$2"; work="$3"
"$game" >"$work/out.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  "$closer" "Error" >/dev/null 2>&1
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end with a damaged atlas"
  kill -9 "$pid"
  exit 1
fi
status=0
wait "$pid" || status=$?
cat "$work/out.log"
[ "$status" -eq 255 ] || { echo "expected exit status 255, got $status"; exit 1; }
grep -q "img1024x600/menu.png" "$work/out.log" || { echo "the message does not name the file"; exit 1; }
grep -q "damaged" "$work/out.log" || { echo "the message does not say the file is damaged"; exit 1; }
SESSION
