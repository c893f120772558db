#!/usr/bin/env bash
# perfcalc and perfcalc_wc on the command line, without a terminal: --help
# (-h) and --version answer on standard output and end with 0, a bad argument is
# one line on standard error and status 2; none of them writes anything to
# the terminal (no escape sequence) or needs one.
set -u
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
for program in "$@"; do
  name=$(basename "$program")
  TERM=dumb "$program" --help </dev/null >out 2>err; code=$?
  [ "$code" -eq 0 ] && [ ! -s err ] || fail "$name --help: exit code $code, $(cat err)"
  head -1 out | grep -qx "Usage: $name" || fail "$name --help: $(head -1 out)"
  grep -q 'PERFCALC_CHART' out && grep -q 'kf86v.dat' out || fail "$name --help lacks the files or environment"
  LC_ALL=C grep -q $'\e' out && fail "$name --help wrote an escape sequence"
  TERM=dumb "$program" --version </dev/null >out 2>err; code=$?
  [ "$code" -eq 0 ] && [ ! -s err ] || fail "$name --version: exit code $code"
  grep -Eqx "$name [0-9]+\.[0-9]+\.[0-9]+ \(Версия 9\.3К?\)" out || fail "$name --version: $(cat out)"
  TERM=dumb "$program" -h </dev/null >out 2>err; code=$?
  [ "$code" -eq 0 ] && head -1 out | grep -qx "Usage: $name" || fail "$name -h: exit code $code, $(head -1 out)"
  "$program" --help >/dev/full 2>err; code=$?
  [ "$code" -ne 0 ] && grep -q 'cannot write' err || fail "$name --help to /dev/full: exit code $code"
  for bad in --frobnicate -x text86; do
    TERM=dumb "$program" "$bad" </dev/null >out 2>err; code=$?
    [ "$code" -eq 2 ] || fail "$name $bad: exit code $code, expected 2"
    [ ! -s out ] && [ "$(wc -l <err)" -eq 1 ] && grep -qF -- "$bad" err || fail "$name $bad: $(cat out err)"
  done
  [ ! -e text86 ] || fail "$name created text86 without running"
done
echo "command line: ok"
