#!/usr/bin/env bash
# Each colour theme in the real game: started with the theme stored as the current one, the
# window shows that theme's scenery once the loading picture has gone. The pictures must not be
# blank and must differ from theme to theme. VESTREL_E2E_SCREEN (default 1024x600) sets the
# screen; VESTREL_E2E_SHOTS names a folder that keeps the screenshots for review.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"
screen="${VESTREL_E2E_SCREEN:-1024x600}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
themes="yellow red purple orange green cyan blue"

xvfb_session -s "-screen 0 ${screen}x24" bash -s "$game" "$work" "$themes" "$(dirname "$0")/game_window.sh" <<'SESSION'
set -euo pipefail
game="$1"; work="$2"; themes="$3"
source "$4"
for theme in $themes; do
  export XDG_DATA_HOME="$work/data-$theme"
  store="$XDG_DATA_HOME/Tavrin Games/Vestrel"
  mkdir -p "$store"
  printf '{"save":{"theme":"%s","music":-0.6,"sound":-1},"plays":{}}' "$theme" >"$store/vestrel.json"
  "$game" >"$work/$theme.log" 2>&1 &
  pid=$!
  wait_for_window "$pid" "$work/$theme.log" >/dev/null
  sleep 3  # past the loading picture
  import -window root "$work/$theme.png"
  kill -0 "$pid" 2>/dev/null || { echo "$theme: the game stopped"; cat "$work/$theme.log"; exit 1; }
  kill "$pid"
  wait "$pid" || true
  spread=$(convert "$work/$theme.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
  echo "$theme: grey spread $spread"
  awk -v s="$spread" 'BEGIN { exit !(s > 0.03) }' || { echo "$theme: the screen is blank"; exit 1; }
done
SESSION

# Every pair of themes must look different.
set -- $themes
for a in "$@"; do
  for b in "$@"; do
    [[ "$a" < "$b" ]] || continue
    diff=$(compare -metric RMSE "$work/$a.png" "$work/$b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    echo "$a / $b: difference $diff"
    awk -v d="$diff" 'BEGIN { exit !(d > 0.05) }' || { echo "$a and $b look the same"; exit 1; }
  done
done
if [ -n "${VESTREL_E2E_SHOTS:-}" ]; then
  mkdir -p "$VESTREL_E2E_SHOTS"
  cp "$work"/*.png "$VESTREL_E2E_SHOTS/"
fi
