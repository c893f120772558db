#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: exactly the programs, the data
# file, the documents (the package's copyright and changelog among them) and
# the manual pages, nothing the tests or benchmarks need; the installed
# programs run from there, the manual pages render.
set -u
build=$1 source=$2 prefix=$3
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
DESTDIR="$dir/root" cmake --install "$build" >"$dir/log" 2>&1 || fail "cmake --install: $(cat "$dir/log")"
root="$dir/root$prefix"

expected="bin/perfcalc
bin/perfcalc_batch
bin/perfcalc_wc
share/doc/perfcalc/README.md
share/doc/perfcalc/batch.md
share/doc/perfcalc/changelog.gz
share/doc/perfcalc/chart-display.md
share/doc/perfcalc/copyright
share/man/man1/perfcalc.1.gz
share/man/man1/perfcalc_batch.1.gz
share/man/man1/perfcalc_wc.1.gz
share/perfcalc/kf86v.dat"
[ -f "$source/data/runways.example.toml" ] && expected+=$'\n'"share/doc/perfcalc/runways.example.toml"
found=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "the installed tree differs:"$'\n'"$(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$found"))"
[ -z "$(find "$dir/root" -path "$root" -prune -o ! -type d -print)" ] || fail "files outside $prefix"
cmp -s "$root/share/perfcalc/kf86v.dat" "$source/data/kf86v.dat" || fail "the installed data file differs"

# The installed programs, from a folder without a data file: the batch
# program finds the installed one through the user's data folder.
{ mkdir "$dir/work" && cd "$dir/work"; } || fail "no scratch folder $dir/work"
"$root/bin/perfcalc" --version | grep -q '^perfcalc [0-9]' || fail "installed perfcalc --version"
"$root/bin/perfcalc_wc" --version | grep -q '^perfcalc_wc [0-9]' || fail "installed perfcalc_wc --version"
answer=$(echo '{"task":"takeoff"}' | XDG_DATA_HOME="$root/share" "$root/bin/perfcalc_batch" --no-protocol)
echo "$answer" | grep -q '"calcError":0' || fail "installed perfcalc_batch: $answer"
[ -z "$(ls -A)" ] || fail "the batch program wrote into the current directory: $(ls -A)"

# The manual pages as man shows them, the link page through its target.
cd "$root/share/man" || fail "no $root/share/man"
for page in perfcalc perfcalc_wc perfcalc_batch; do
  text=$(MANWIDTH=80 man -l "man1/$page.1.gz" 2>"$dir/err") || fail "man -l $page: $(cat "$dir/err")"
  [ ! -s "$dir/err" ] || fail "man -l $page warns: $(cat "$dir/err")"
  echo "$text" | grep -q 'EXIT STATUS' || fail "man -l $page shows no EXIT STATUS"
done
echo "install tree: ok"
