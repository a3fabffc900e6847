#!/usr/bin/env bash
# Builds and runs the whole suite: unit, integration and end-to-end tests, then the unit and
# integration tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

echo "== build"
cmake -S . -B build -G Ninja -DVESTREL_TESTS=ON -DVESTREL_WERROR="$werror" >/dev/null
cmake --build build -j "$jobs"
scripts/check-style.sh build
echo "== tests"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESTREL_SANITIZE=ON -DVESTREL_WERROR="$werror" \
  -DVESTREL_BENCH=OFF -DVESTREL_ASSETGEN_EXECUTABLE="$PWD/build/generator/assetgen" >/dev/null
cmake --build build-asan -j "$jobs"
# The generator's own checks (re-running it, decoding every track) exercise no game code: once is enough.
(cd build-asan && ctest --output-on-failure -j "$jobs" -L 'unit|integration' -E 'AssetGeneratorRun|MusicFile|SoundEffectFile|MusicLoudness')
