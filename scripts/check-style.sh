#!/usr/bin/env bash
# The house conventions, held by tools: includes point down the rooms of src/, every tracked C/C++
# source is formatted as .clang-format says, and every name is as .clang-tidy's naming rules say.
# Usage: scripts/check-style.sh [--changed] [BUILD_DIR] (the build folder's compile_commands.json
# tells clang-tidy how each source is compiled). With --changed the names are checked only in the
# sources changed since the branch left origin/main (since HEAD where there is no origin/main),
# committed or not, and new ones, a header through one source that includes it.
set -euo pipefail
cd "$(dirname "$0")/.."
changed=false
if [ "${1:-}" = --changed ]; then
  changed=true
  shift
fi
build=${1:-build}

echo "== rooms"
python3 scripts/check-rooms.py src

echo "== format"
git ls-files -z '*.h' '*.cpp' '*.c' ':!:third_party/**' | xargs -0 clang-format --dry-run -Werror

# changed_sources: the project's C/C++ files changed since the base and the new ones, with headers
# replaced by a translation unit that includes them (from the build's record of what each object
# was compiled from).
changed_sources() {
  local base=HEAD changed
  git rev-parse -q --verify origin/main >/dev/null && base=$(git merge-base HEAD origin/main)
  changed=$({ git diff --name-only --diff-filter=d "$base" --; git ls-files --others --exclude-standard; } |
    grep -E '^(src|tests|bench|tools)/.*\.(cpp|c|h)$' | sed "s|^|$PWD/|" || true)
  ninja -C "$build" -t deps | CHANGED="$changed" awk '
      BEGIN {
        n = split(ENVIRON["CHANGED"], changed, "\n")
        for (i = 1; i <= n; i++) if (changed[i] ~ /\.h$/) header[changed[i]] = 1; else print changed[i]
      }
      /^[^ ]/ { source = ""; next }
      source == "" { source = $1; next }
      ($1 in header) && !($1 in found) { found[$1] = 1; print source }'
}

echo "== naming"
# Only the project's own translation units; headers are checked through them.
files="$PWD/(src|tests|bench|tools)/"
if $changed; then
  mapfile -t sources < <(changed_sources | sort -u)
  if ((${#sources[@]} == 0)); then
    echo "no changed sources"
    exit 0
  fi
  printf '%s\n' "${sources[@]#"$PWD/"}"
  files="^($(printf '%s\n' "${sources[@]}" | sed 's/[.+]/\\&/g' | paste -sd '|'))$"
fi
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$files" >"$build/naming.log" 2>&1 || {
  grep -E 'error:|warning:' "$build/naming.log" | sort -u >&2
  echo "Naming check failed (full output in $build/naming.log)" >&2
  exit 1
}
