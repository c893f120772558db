#!/usr/bin/env bash
# Builds everything and runs every test: the optimised build, then the build
# with AddressSanitizer and UndefinedBehaviorSanitizer; and the release build
# that ./run.sh starts.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh test
jobs=$(nproc)
for preset in default debug-asan; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The build ./run.sh uses: optimised further, it must compile cleanly too.
echo "=== release (build only) ==="
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
