#!/usr/bin/env bash
# Missing data file: exit code 2; record beyond the end: exit code 100; each
# with one line on standard error naming the file.
set -u
probe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*"; exit 1; }

"$probe" 1 >out 2>err; code=$?
[ "$code" -eq 2 ] || fail "missing file: exit code $code, expected 2"
[ "$(wc -l <err)" -eq 1 ] || fail "missing file: report is not one line: $(cat err)"
grep -q 'kf86v.dat' err || fail "missing file: report does not name the file: $(cat err)"
[ ! -s out ] || fail "missing file: something was printed: $(cat out)"

# Two records: 1.0 and -7.5
printf '\x81\x00\x00\x00\x00\x00\x83\x00\x00\x00\x00\xF0' >kf86v.dat
[ "$("$probe" 2)" = "-7.5" ] || fail "record 2 is not -7.5"
"$probe" 3 >out 2>err; code=$?
[ "$code" -eq 100 ] || fail "record beyond the end: exit code $code, expected 100"
[ "$(wc -l <err)" -eq 1 ] || fail "beyond the end: report is not one line: $(cat err)"
echo "data file errors: ok"
