#!/usr/bin/env bash
# Static checks of the whole tree: clang-tidy with the checks in .clang-tidy
# and cppcheck, on the compile commands of the default build. Exits non-zero
# on the first finding of either.
#   tools/static-checks.sh          both
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/default/compile_commands.json ] || { cmake --preset default >/dev/null && cmake --build --preset default; }
jobs=$(nproc)

echo "=== clang-tidy ==="
# Every finding is an error; the log keeps them all, the screen the first lines.
status=0
find src tools -name '*.cpp' -print0 | sort -z | xargs -0 -P "$jobs" -n 4 clang-tidy -p build/default --quiet \
  >build/clang-tidy.log 2>/dev/null || status=$?
if [ "$status" -ne 0 ] || grep -qE "(warning|error):" build/clang-tidy.log; then
  grep -E "(warning|error):" build/clang-tidy.log | sort -u | head -40
  echo "clang-tidy: findings above (build/clang-tidy.log)" >&2
  exit 1
fi

echo "=== cppcheck ==="
cppcheck --project=build/default/compile_commands.json --enable=warning,performance,portability \
  --inline-suppr --suppress=missingIncludeSystem --suppress='*:*/_deps/*' --suppress='*:/usr/*' \
  --file-filter='*/src/*' --file-filter='*/tools/*' --error-exitcode=1 -j "$jobs" --quiet
echo "static checks: clean"
