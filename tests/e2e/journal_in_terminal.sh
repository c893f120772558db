#!/usr/bin/env bash
# The journal of perfcalc in a real terminal.
#   1. A takeoff to the speeds appends one line to the state folder's
#      journal, which perfcalc_batch --replay computes again as the same.
#   2. A state folder that cannot be written (read-only) and no home at all:
#      one line on the bottom frame says so, and the results are shown.
#   3. PERFCALC_JOURNAL=off writes nothing.
#
# Usage: journal_in_terminal.sh <perfcalc> <perfcalc_batch> <bundled kf86v.dat>
set -uo pipefail
perfcalc=$(realpath "$1")
batch=$(realpath "$2")
bundled=$(realpath "$3")

source "$(dirname "$0")/tmux_harness.sh"

quit() {
  send Escape
  wait_for "Ваш выбор:"
  send 6 Enter
}

# 1. The journal in the state folder, replayed.
first="$work/first"
mkdir -p "$first"
cp "$bundled" "$first/kf86v.dat"
start "$first"
wait_for "Ваш выбор:"
takeoff_to_speeds
grep -qF "journal not written" <<<"$(screen)" && fail "a writable journal was said not written"
quit
expect_end "$first" 0
journal="$first/state/perfcalc/journal.jsonl"
[ "$(wc -l <"$journal" 2>/dev/null)" = 1 ] || fail "the takeoff did not append exactly one journal line"
grep -qF '"program":"perfcalc"' "$journal" || fail "the line does not name the program"
grep -qF '"runwayLength":3000' "$journal" || fail "the line does not hold the runway length typed"
grep -qF "\"sha256\":\"$(sha256sum "$bundled" | cut -d' ' -f1)\"" "$journal" || fail "the line's SHA-256 is not the data file's"
replay=$("$batch" --replay "$journal")
code=$?
[ "$code" = 0 ] || fail "the replay of the screen's journal exits $code: $replay"
grep -qF '"status":"same"' <<<"$replay" || fail "the screen's takeoff is not the same in the replay: $replay"

# 2. A read-only state folder, then no home: the calculation goes on.
if [ "$(id -u)" != 0 ]; then
  second="$work/second"
  mkdir -p "$second/state"
  cp "$bundled" "$second/kf86v.dat"
  chmod 500 "$second/state"
  start "$second"
  wait_for "Ваш выбор:"
  takeoff_to_speeds
  shown=$(screen)
  grep -qF "journal not written" <<<"$shown" || fail "a read-only state folder was not said"
  grep -qF "Скорости на взлете, км/ч" <<<"$shown" || fail "no speeds with a read-only state folder"
  quit
  expect_end "$second" 0
  chmod 700 "$second/state"
fi
third="$work/third"
mkdir -p "$third"
cp "$bundled" "$third/kf86v.dat"
start "$third" "$perfcalc" "XDG_STATE_HOME=" "HOME="
wait_for "Ваш выбор:"
takeoff_to_speeds
grep -qF "no home folder" <<<"$(screen)" || fail "no home was not said"
quit
expect_end "$third" 0

# 3. Off.
fourth="$work/fourth"
mkdir -p "$fourth"
cp "$bundled" "$fourth/kf86v.dat"
start "$fourth" "$perfcalc" PERFCALC_JOURNAL=off
wait_for "Ваш выбор:"
takeoff_to_speeds
quit
expect_end "$fourth" 0
[ -e "$fourth/state" ] && fail "PERFCALC_JOURNAL=off wrote a journal"

finish
