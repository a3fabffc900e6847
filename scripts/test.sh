#!/usr/bin/env bash
# Builds and runs the whole suite: the unit, integration and end-to-end tests and the style checks
# (rooms, format, naming), then the unit and integration tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. With --quick (make check): the build, the unit and integration tests
# and the style checks, names only in the changed sources. Says how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  --quick) quick=true ;;
  "") ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

jobs=$(nproc)
werror=OFF
build_flags=()
if [ "${CI:-}" = "true" ]; then
  werror=ON
  # No debug info: nobody runs a debugger on a CI build, and the tests compile in half the time.
  # A failed check names its file and line all the same.
  build_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
fi

summary=()
# record NAME SECONDS: one line of the closing summary.
record() {
  echo "== $1: $2 s"
  summary+=("$(printf '%-36s %5d s' "$1" "$2")")
}
# phase NAME COMMAND...: runs COMMAND and records how long it took.
phase() {
  local name="$1" start=$SECONDS
  shift
  echo "== $name"
  "$@"
  record "$name" $((SECONDS - start))
}

style_pid=""
finish() {
  [ -z "$style_pid" ] || kill -- "-$style_pid" 2>/dev/null || true
  echo "== summary"
  printf '%s\n' "${summary[@]}"
  printf '%-36s %5d s\n' "total" "$SECONDS"
}
trap finish EXIT

build() {
  cmake -S . -B build -G Ninja -DVESTREL_TESTS=ON -DVESTREL_WERROR="$werror" "${build_flags[@]}" >/dev/null
  cmake --build build -j "$jobs"
}
phase build build

if $quick; then
  phase "style checks" scripts/check-style.sh --changed build
  phase "unit and integration tests" ctest --test-dir build --output-on-failure -j "$jobs" -L 'unit|integration'
  exit 0
fi

# The naming check parses every source again: it runs beside the tests at the lowest priority, on
# what they leave of the processors, and its output follows theirs. In a process group of its own,
# so that it ends with this script, but not a session of its own, where the scheduler would give it
# a fair share whatever its priority.
set -m
bash -c 'SECONDS=0; nice -n 19 scripts/check-style.sh build; status=$?
  echo "$SECONDS" >build/style.seconds; exit "$status"' >build/style.log 2>&1 &
style_pid=$!
set +m

phase "unit and integration tests" ctest --test-dir build --output-on-failure -j "$jobs" -L 'unit|integration'
phase "end-to-end tests" ctest --test-dir build --output-on-failure -j "$jobs" -L e2e

# The sanitizer tree: the programs the unit and integration tests run, nothing else, with the
# normal tree's asset generator and line tables alone for its reports. Built as unity sources,
# which takes less than half the time: names in a file's anonymous namespace must be its own.
sanitizer_build() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_UNITY_BUILD=ON -DVESTREL_SANITIZE=ON -DVESTREL_WERROR="$werror" -DVESTREL_BENCH=OFF \
    -DVESTREL_ASSETGEN_EXECUTABLE="$PWD/build/generator/assetgen" >/dev/null
  cmake --build build-asan -j "$jobs" --target headless_tests
}
phase "sanitizer build" sanitizer_build
# The generator's own checks (re-running it, decoding every track) exercise no game code: once is enough.
phase "sanitizer tests (ASan + UBSan)" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|integration' \
  -E 'AssetGeneratorRun|MusicFile|SoundEffectFile|MusicLoudness'

echo "== style checks (rooms, format, naming)"
style_status=0
wait "$style_pid" || style_status=$?
style_pid=""
cat build/style.log
record "style checks (in the background)" "$(cat build/style.seconds)"
exit "$style_status"
