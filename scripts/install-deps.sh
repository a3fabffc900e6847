#!/usr/bin/env bash
# Installs everything the game, its generator and its tests need on Debian 12.
# Idempotent: quick when all is present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libjpeg-dev libpng-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev
  libcairo2-dev librsvg2-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev xvfb xauth xdotool x11-utils imagemagick
  matchbox-window-manager
)
# npm may come bundled with a nodejs from elsewhere; only ask Debian when it is absent.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm_pinned WHAT PACKAGE VERSION DIR: installs PACKAGE@VERSION from the npm registry into DIR
# unless that version is there already.
npm_pinned() {
  local what="$1" pkg="$2" version="$3" dir="$4"
  local manifest="$dir/node_modules/$pkg/package.json"
  if [ -f "$manifest" ] && grep -q "\"version\": \"$version\"" "$manifest"; then return; fi
  echo "Installing the $what $pkg@$version"
  mkdir -p "$dir"
  npm install --silent --no-audit --no-fund --no-save --prefix "$dir" "$pkg@$version"
}

# The game's font, the pictograms on the menu buttons and the leaderboard's country flags come
# from the npm registry, pinned; the generator reads them.
npm_pinned font "@expo-google-fonts/ruslan-display" 0.2.3 .deps/font
npm_pinned pictograms "@tabler/icons" 3.51.0 .deps/icons
npm_pinned flags flag-icons 7.6.0 .deps/flags
