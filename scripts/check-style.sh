#!/usr/bin/env bash
# The house conventions, held by tools: includes point down the rooms of src/, every tracked C/C++
# source is formatted as .clang-format says, and every name is as .clang-tidy's naming rules say. Usage: scripts/check-style.sh [BUILD_DIR]
# (the build folder's compile_commands.json tells clang-tidy how each source is compiled).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

echo "== rooms"
python3 scripts/check-rooms.py src

echo "== format"
git ls-files -z '*.h' '*.cpp' '*.c' ':!:third_party/**' | xargs -0 clang-format --dry-run -Werror

echo "== naming"
# Only the project's own translation units; headers are checked through them.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$PWD/(src|tests|bench|tools)/" >"$build/naming.log" 2>&1 || {
  grep -E 'error:|warning:' "$build/naming.log" | sort -u >&2
  echo "Naming check failed (full output in $build/naming.log)" >&2
  exit 1
}
