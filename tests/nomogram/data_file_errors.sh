#!/usr/bin/env bash
# Missing data file: exit code 2; record beyond the end: exit code 100; a
# data file that is not a regular file (a FIFO, which must not block, or a
# device): 5; a loop of symbolic links: 3; each with one line on standard
# error naming the file.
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

expect_refused() {  # what, expected code
  timeout 10 "$probe" 1 >out 2>err; code=$?
  [ "$code" -eq "$2" ] || fail "$1: exit code $code, expected $2"
  [ "$(wc -l <err)" -eq 1 ] || fail "$1: report is not one line: $(cat err)"
  grep -q 'kf86v.dat' err || fail "$1: report does not name the file: $(cat err)"
}
rm kf86v.dat && mkfifo kf86v.dat
expect_refused "a FIFO" 5
rm kf86v.dat && ln -s /dev/zero kf86v.dat
expect_refused "/dev/zero" 5
rm kf86v.dat && ln -s kf86v.dat kf86v.dat
expect_refused "a loop of symbolic links" 3
echo "data file errors: ok"
