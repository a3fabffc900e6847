#!/usr/bin/env bash
# Installs everything the game, its generator and its tests need on Debian 12.
# Idempotent: quick when all is present.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev
  libcairo2-dev librsvg2-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev xvfb xauth xdotool imagemagick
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

# The game's font comes from the npm registry, pinned.
font_pkg="@expo-google-fonts/ruslan-display"
font_version="0.2.3"
font_dir=".deps/font"
font_file="$font_dir/node_modules/$font_pkg/RuslanDisplay_400Regular.ttf"
if [ ! -f "$font_file" ]; then
  echo "Installing the font $font_pkg@$font_version"
  mkdir -p "$font_dir"
  npm install --silent --no-audit --no-fund --no-save --prefix "$font_dir" "$font_pkg@$font_version"
fi

# The pictograms on the menu buttons come from the npm registry, pinned; the generator reads them.
icons_pkg="@tabler/icons"
icons_version="3.51.0"
icons_dir=".deps/icons"
icons_file="$icons_dir/node_modules/$icons_pkg/package.json"
if [ ! -f "$icons_file" ] || ! grep -q "\"version\": \"$icons_version\"" "$icons_file"; then
  echo "Installing the pictograms $icons_pkg@$icons_version"
  mkdir -p "$icons_dir"
  npm install --silent --no-audit --no-fund --no-save --prefix "$icons_dir" "$icons_pkg@$icons_version"
fi

# The leaderboard's country flags come from the npm registry, pinned; the generator reads them.
flags_pkg="flag-icons"
flags_version="7.6.0"
flags_dir=".deps/flags"
flags_file="$flags_dir/node_modules/$flags_pkg/package.json"
if [ ! -f "$flags_file" ] || ! grep -q "\"version\": \"$flags_version\"" "$flags_file"; then
  echo "Installing the flags $flags_pkg@$flags_version"
  mkdir -p "$flags_dir"
  npm install --silent --no-audit --no-fund --no-save --prefix "$flags_dir" "$flags_pkg@$flags_version"
fi
