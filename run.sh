#!/usr/bin/env bash
# Builds perfcalc, perfcalc_wc and perfcalc_batch and starts perfcalc on the
# bundled data file.
#   ./run.sh        wind entered as runway heading, direction and speed
#   ./run.sh wc     wind entered as head-wind and cross-wind components
# The programs are built in build/release/ (the release preset, without the
# tests and benchmarks, which need more packages). The program works in
# build/run/: the data file is copied there, and the protocol file "text86"
# and the table files are written there.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh build
program=perfcalc
[ "${1:-}" = wc ] && program=perfcalc_wc
if [ ! -f data/kf86v.dat ]; then echo "data/kf86v.dat is missing: build it with tools (see README)" >&2; exit 1; fi

# The build's output goes to a log; when a step fails its messages are
# shown (without ninja's progress lines) and the log is kept.
mkdir -p build
log=build/run-build.log
failed() {
  grep -Ev '^\[[0-9]+/[0-9]+\] ' "$log" >&2 || true
  echo "run.sh: $1 failed; the whole output is in $log" >&2
  exit 1
}
echo "run.sh: configuring the release build in build/release (log: $log)"
cmake --preset release -DPERFCALC_BUILD_BENCH=OFF >"$log" 2>&1 || failed "configuring"
echo "run.sh: building perfcalc, perfcalc_wc and perfcalc_batch (a minute or two the first time)"
cmake --build --preset release --target perfcalc perfcalc_wc perfcalc_batch >>"$log" 2>&1 || failed "the build"
echo "run.sh: built build/release/src/shell/perfcalc, build/release/src/shell/perfcalc_wc and" \
     "build/release/src/batch/perfcalc_batch; starting $program in build/run"
mkdir -p build/run
cp data/kf86v.dat build/run/kf86v.dat
cd build/run
exec "../release/src/shell/$program"
