#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs: `run` (the default) to build and play it, `test`
# to build and run the whole suite as well. Idempotent: quick when all is present.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libjpeg-dev libpng-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libx11-dev
  libcairo2-dev librsvg2-dev libsndfile1-dev
  xfonts-base
)
test_packages=(
  libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils matchbox-window-manager openbox wmctrl sway
  appstream desktop-file-utils clang-format clang-tidy
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 || ! sudo -n true 2>/dev/null; then
    echo "Missing packages: ${missing[*]}. Install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo -n)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
