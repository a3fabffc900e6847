#!/usr/bin/env bash
# The fake services' command lines: --help and -h print the usage and end at once (a fake that
# took them for its key would serve until killed); a bad command line is refused with the usage
# on stderr.
set -uo pipefail
userdata="$1"; promo="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect STATUS STREAM ARGS...: runs ARGS for at most 5 s; it must end with STATUS and write the
# usage, and only the usage, on STREAM (out or err).
expect() {
  local status="$1" stream="$2"; shift 2
  timeout 5 "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local other=err; [ "$stream" = err ] && other=out
  if [ "$got" -ne "$status" ] || ! head -n 1 "$work/$stream" | grep -q '^usage: ' ||
     [ -s "$work/$other" ]; then
    echo "FAIL: $* ended with $got (expected $status and the usage on std$stream):"
    cat "$work/out" "$work/err"
    failed=1
  fi
}

for help in --help -h; do
  expect 0 out "$userdata" "$help"
  expect 0 out "$userdata" KEY "$help"
  expect 0 out "$userdata" KEY de --delay 10 "$help"
  expect 0 out "$promo" "$help"
done
expect 2 err "$userdata"
expect 2 err "$userdata" KEY --bogus
expect 2 err "$promo" extra
expect 2 err "$promo" --help extra
exit "$failed"
