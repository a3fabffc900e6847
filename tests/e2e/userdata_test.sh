#!/usr/bin/env bash
# The real game and the user-data service: started with VESTREL_USERDATA_HOST pointing at the
# fake service on 127.0.0.1, the game asks for the player's country at start-up and stores the
# reply in its store file. The binary runs from a folder of its own (no image library needed).
set -euo pipefail
closer="$2"
fake="$3"
work=$(mktemp -d)
key='e2e-key:16-chars'
fake_pid=""
cleanup() {
  [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$fake" "$key" UA >"$work/fake.log" 2>&1 &
fake_pid=$!
source "$(dirname "$0")/game_window.sh"
game=$(game_alone "$1" "$work/alone")
port=$(wait_for_port "$work/fake.log")
echo "fake service on 127.0.0.1:$port"

export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
export VESTREL_USERDATA_HOST="127.0.0.1:$port" VESTREL_USERDATA_KEY="$key"
store="$XDG_DATA_HOME/Tavrin Games/Vestrel/vestrel.json"

xvfb_session -s "-screen 0 1024x600x24" bash -s "$game" "$closer" "$work" "$store" <<'SESSION'
set -euo pipefail
game="$1"; closer="$2"; work="$3"; store="$4"
"$game" >"$work/out.log" 2>&1 &
pid=$!
stored=""
for _ in $(seq 1 150); do
  if grep -q '"country": *"ua"' "$store" 2>/dev/null; then stored=yes; break; fi
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early"; cat "$work/out.log"; exit 1; }
  sleep 0.1
done
echo "requests seen by the service:"; tail -n +2 "$work/fake.log"
[ -n "$stored" ] || { echo "the country reply was not stored"; cat "$work/out.log"; exit 1; }
"$closer" "Vestrel Vudev"
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
SESSION

grep -q '^/geoip name=win_pelmor&lang=en&ver=100&crc=[0-9]* checksum-ok$' "$work/fake.log" ||
  { echo "no well-formed country request"; cat "$work/fake.log"; exit 1; }
[ "$(grep -c '^/geoip' "$work/fake.log")" -eq 1 ] || { echo "more than one country request"; exit 1; }
grep -q '"country": *"ua"' "$store" || { echo "the country is gone from the store"; exit 1; }
echo "country stored: ua"
