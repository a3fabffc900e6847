#!/usr/bin/env bash
# For maintainers: takes the third-party files listed in third_party/SHA256SUMS anew from the npm
# registry at the pinned versions below and rewrites the list. The build never runs this; it only
# checks the files against the list. To take in another pictogram or flag, add a line with its
# path (any checksum) to the list, then run this script.
set -euo pipefail
cd "$(dirname "$0")/../third_party"

declare -A package=(
  [ruslan-display]="@expo-google-fonts/ruslan-display@0.2.3"
  [tabler-icons]="@tabler/icons@3.51.0"
  [flag-icons]="flag-icons@7.6.0"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in "${!package[@]}"; do
  pinned="${package[$folder]}"
  npm install --silent --no-audit --no-fund --no-save --prefix "$work/$folder" "$pinned"
  name="${pinned%@*}"
  root="$work/$folder/node_modules/$name"
  while read -r _ path; do
    [[ "$path" == "$folder/"* ]] || continue
    relative="${path#"$folder"/}"
    case "$relative" in
      OFL.txt) continue ;;  # the font's licence text is not part of its package
    esac
    install -D -m 0644 "$root/$relative" "$path"
  done <SHA256SUMS
done

cut -c67- SHA256SUMS | xargs sha256sum >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
echo "third_party/ refreshed; review 'git diff third_party' before committing"
