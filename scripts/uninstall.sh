#!/usr/bin/env bash
# Removes what the last install from a build folder put in place, under the DESTDIR it went to, as
# that install recorded it (cmake/WriteInstallRecord.cmake.in): the files it installed that are
# still there, then the game's own folders that are left empty. Nothing else: shared folders such
# as bin/ stay, and so does whatever someone else put into the game's folders.
set -euo pipefail
build=${1:?usage: uninstall.sh BUILD_FOLDER}
record="$build/install_record.txt"
[ -f "$record" ] || { echo "Nothing installed from $build" >&2; exit 1; }

prefix='' files=0 folders=0
while IFS=$'\t' read -r kind path; do
  case $kind in
    prefix) prefix=$path ;;
    file)
      if [ -f "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
        files=$((files + 1))
      fi
      ;;
  esac
done <"$record"
# Deepest first, so that a folder emptied of folders goes too.
while IFS=$'\t' read -r kind path; do
  if [ "$kind" = folder ] && [ -d "$path" ]; then
    folders=$((folders + $(find "$path" -depth -type d -empty -delete -print | wc -l)))
  fi
done <"$record"
rm -f -- "$record"
echo "Removed $files files and $folders folders from $prefix"
