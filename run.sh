#!/usr/bin/env bash
# Builds perfcalc and starts it on the bundled data file.
#   ./run.sh        wind entered as runway heading, direction and speed
#   ./run.sh wc     wind entered as head-wind and cross-wind components
# The program works in build/run/: the data file is copied there, and the
# protocol file "text86" and the table files are written there.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
program=perfcalc
[ "${1:-}" = wc ] && program=perfcalc_wc
if [ ! -f data/kf86v.dat ]; then echo "data/kf86v.dat is missing: build it with tools (see README)" >&2; exit 1; fi
mkdir -p build/run
cp data/kf86v.dat build/run/kf86v.dat
cd build/run
exec "../release/src/shell/$program"
