#!/usr/bin/env bash
# Builds everything and runs every test: first the release build that
# ./run.sh starts (built only: it must compile cleanly too), then the
# optimised build and the build with AddressSanitizer and
# UndefinedBehaviorSanitizer, each with every test; last a short run of
# every fuzz target (tools/fuzz.sh short, see docs/hardening.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh test
jobs=$(nproc)
echo "=== release (build only) ==="
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
for preset in default debug-asan; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "=== fuzz (a few seconds per target) ==="
tools/fuzz.sh short
echo "=== static checks (clang-tidy, cppcheck) ==="
tools/static-checks.sh
