#!/usr/bin/env bash
# The data file rewritten in place under load: while batch processes answer
# takeoff requests on a data file, a writer copies one of two versions over
# it with dd conv=notrunc, a block at a time with short pauses, and busy
# processes keep every processor loaded. Every answer must be one of the
# two versions' answers or error 100; any other success was computed from a
# file half of one version and half of the other. Not a test of the test
# run (it takes a while); run it by hand:
#
#   tools/data_file_rewrite_probe.sh build/release/src/batch/perfcalc_batch \
#       build/release/tests/e2e/write_takeoff_data data/kf86v.dat [seconds] [readers] [busy]
#
# Defaults: 20 seconds, 5 readers, 14 busy processes. Prints the counts and
# ends with status 1 when there is a wrong success.
set -u
batch=$(realpath "$1")
write_data=$(realpath "$2")
bundled=$(realpath "$3")
seconds=${4:-20}
readers=${5:-5}
busy=${6:-14}
dir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
[ -n "${PROBE_KEEP:-}" ] && trap - EXIT
cd "$dir" || exit 1

cp "$bundled" a.dat
"$write_data" small.dat
# The second version: the bundled file with the first kilobytes of the
# small takeoff file, whose takeoff answers differ from the bundled one's.
cp a.dat b.dat
dd if=small.dat of=b.dat bs=1024 count=4 conv=notrunc status=none
request='{"task":"takeoff","runwayLength":3000,"clearwayLength":400}'
for v in a b; do
  cp "$v.dat" kf86v.dat
  printf '%s\n' "$request" | "$batch" --jobs 1 --no-protocol >"answer-$v"
done
cmp -s answer-a answer-b && echo "note: both versions give the same answer; the probe sees only errors"
cp a.dat kf86v.dat

for _ in $(seq "$busy"); do (while :; do :; done) & pids+=($!); done
# Each reader one process for the whole run, as a script feeding a batch
# program would be; it has read the file once before the writer starts (a
# file half written at a program's first read cannot be told from a whole one).
readers_pids=()
for r in $(seq "$readers"); do
  yes "$request" | timeout "$((seconds + 1))" "$batch" --jobs 1 --no-protocol >"out-$r" 2>/dev/null &
  readers_pids+=($!)
  pids+=($!)
done
sleep 0.5
# The writer: one version over the other a kilobyte at a time with short
# pauses, then a rest, as an editor or a copy by hand would.
(
  while :; do
    for v in b a; do
      for block in $(seq 0 9); do
        dd if="$v.dat" of=kf86v.dat bs=1024 skip="$block" seek="$block" count=1 conv=notrunc status=none
        sleep 0.02
      done
      sleep 1.5
    done
  done
) & pids+=($!)
wait "${readers_pids[@]}" 2>/dev/null

cat out-* >all
total=$(wc -l <all)
right=$(grep -cxF -f answer-a -f answer-b all)
changing=$(grep -c '"fatal":100' all)
wrong=$((total - right - changing))
echo "answers: $total; as one version or the other: $right; error 100: $changing; wrong successes: $wrong"
[ "$wrong" -eq 0 ]
