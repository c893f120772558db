#!/usr/bin/env bash
# Builds the Debian package perfcalc_<version>_<arch>.deb in build/package/:
# a release build configured for the prefix /usr (the programs look for
# their data file in /usr/share/perfcalc), then cpack -G DEB. Install it
# with "apt install ./build/package/perfcalc_*.deb" (docs/packaging.md).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-deps.sh build
command -v dpkg-shlibdeps >/dev/null || { echo "tools/package.sh needs dpkg-dev (apt-get install dpkg-dev)" >&2; exit 1; }
cmake --preset package >/dev/null
cmake --build --preset package -j "$(nproc)"
cd build/package
cpack -G DEB
ls -1 "$PWD"/perfcalc_*.deb
