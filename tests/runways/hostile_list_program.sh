#!/usr/bin/env bash
# A runway list too deep for the TOML library in the real batch program: a
# key of 50,000 parts (about 100 KB) and a header of as many overflowed the
# library's stack (SIGSEGV). Named by --runways, the list is refused with one
# line and status 2; found where lists are looked for, every request that
# asks for a runway is answered with the list's error, the others computed.
set -u
program=$(realpath "$1")
data=$(realpath "$2")  # the bundled data file
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export XDG_CONFIG_HOME="$dir/config" HOME="$dir/home"
cp "$data" kf86v.dat

key="$(printf 'a.%.0s' $(seq 49999))a"  # 50,000 parts
printf '%s = 1\n' "$key" >key.toml
printf '# a header\n[%s]\n' "$key" >header.toml

for list in key.toml header.toml; do
  "$program" --runways "$list" </dev/null >out 2>err; code=$?
  [ "$code" -eq 2 ] || fail "$list: exit code $code, expected 2"
  [ "$(wc -l <err)" -eq 1 ] || fail "$list: standard error holds $(wc -l <err) lines: $(head -c 300 err)"
  grep -qE "^perfcalc_batch: $list:[12]: a key of more than 64 parts$" err || fail "$list: $(head -c 300 err)"
  [ -s out ] && fail "$list: answered: $(head -c 300 out)"
done

# Found in the current directory: named in the answer of the request that
# asks for a runway; the typed request is computed.
cp key.toml runways.toml
printf '%s\n%s\n' '{"id":1,"task":"takeoff","runway":"ZZZZ 24L"}' '{"id":2,"task":"noise"}' |
  "$program" --jobs 1 >out 2>err; code=$?
[ "$code" -le 1 ] || fail "found list: exit code $code: $(head -c 300 err)"
sed -n 1p out | grep -q '"id":1,.*runways.toml:1: a key of more than 64 parts' || fail "found list: $(sed -n 1p out)"
sed -n 2p out | grep -q '"id":2,' || fail "found list: the next request was not answered: $(sed -n 2p out)"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
