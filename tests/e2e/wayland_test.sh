#!/usr/bin/env bash
# The game on Wayland without a GPU: under a headless sway drawing with pixman, SDL's wayland
# video driver opens the game's own window, the software renderer shows it through an accelerated
# texture (Wayland has no other way), the game keeps running, and a terminate signal ends it with
# exit code 0. sway refuses to run as root: a root test runs it as nobody.
set -euo pipefail
source "$(dirname "$0")/game_window.sh"
game="$1"
work=$(mktemp -d)
compositor=""
finish() {
  if [ -n "$compositor" ]; then
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

runtime="$work/run"
mkdir -m 700 "$runtime"
printf 'output HEADLESS-1 resolution 1024x600\nxwayland disable\n' >"$work/sway.conf"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$runtime"
  chmod a+rx "$work"
  as_compositor=(runuser -u nobody --)
fi
"${as_compositor[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_RUNTIME_DIR="$runtime" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
compositor=$!
socket=""
for _ in $(seq 1 100); do
  socket=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n 1 || true)
  [ -n "$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { echo "sway did not start" >&2; cat "$work/sway.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$socket" ] || { echo "sway opened no socket" >&2; cat "$work/sway.log" >&2; exit 1; }

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
  SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" "$game" >"$work/game.log" 2>&1 &
pid=$!
# The program says which renderer it chose once its window is open, before its first frame.
for _ in $(seq 1 300); do
  grep -q "vestrel: renderer" "$work/game.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
renderer=$(grep "vestrel: renderer" "$work/game.log" || true)
[ -n "$renderer" ] || { echo "no renderer on wayland" >&2; cat "$work/game.log" >&2; exit 1; }
case "$renderer" in
  *"renderer software"*) ;;
  *) echo "wayland: $renderer (a GPU: the software renderer is not what this test is for)"; exit 0 ;;
esac
case "$renderer" in
  *"wayland shows it through an accelerated texture"*) ;;
  *) echo "wayland: the software renderer without an accelerated texture: $renderer" >&2; exit 1 ;;
esac
sleep 5
kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own" >&2; cat "$work/game.log" >&2; exit 1; }
kill -s TERM "$pid"
wait_for_exit "$pid" "SIGTERM on wayland"
if grep -q "Cannot draw in the window" "$work/game.log"; then
  cat "$work/game.log" >&2
  exit 1
fi
echo "wayland: $renderer"
