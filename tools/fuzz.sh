#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (the fuzz preset: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer).
#   tools/fuzz.sh short            every target for FUZZ_SECONDS (default 5) seconds,
#                                  as many at once as there are processors
#   tools/fuzz.sh long [seconds]   every target for the given seconds (default 600)
# The seeds in fuzz/corpus/<target>/ are read, never written: what a run
# finds goes to build/fuzz/corpus/<target>/ (kept between runs), and an input
# that fails a check or crashes is kept as build/fuzz/artifacts/<target>-*
# and ends the script with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-short}
case "$mode" in
  short) seconds=${FUZZ_SECONDS:-5} ;;
  long) seconds=${2:-600} ;;
  *) echo "usage: tools/fuzz.sh short | long [seconds]" >&2; exit 2 ;;
esac

targets=(real48 data_file calculations batch_request batch_answer editors table_file plot weather_report runway_list)
cmake --preset fuzz >/dev/null
mkdir -p build
if ! cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >build/fuzz-build.log 2>&1; then
  grep -E "error|FAILED" build/fuzz-build.log | head -20
  echo "fuzz: the targets did not build (build/fuzz-build.log)" >&2
  exit 1
fi

out=build/fuzz
mkdir -p "$out/artifacts" "$out/logs"
run_one() {
  local name=$1 seconds=$2 out=$3
  mkdir -p "$out/corpus/$name"
  if "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$name-" "$out/corpus/$name" "fuzz/corpus/$name" >"$out/logs/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$') runs in ${seconds} s)"
  else
    echo "fuzz $name: FAILED, see $out/logs/$name.log"
    grep -E 'fuzz check failed|ERROR: |runtime error|Test unit written' -A1 "$out/logs/$name.log" | head -8
    return 1
  fi
}
export -f run_one
if ! printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out"; then
  exit 1
fi
