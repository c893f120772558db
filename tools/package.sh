#!/usr/bin/env bash
# Builds the Debian package perfcalc_<version>_<arch>.deb in build/package/:
# a release build configured for the prefix /usr (the programs look for
# their data file in /usr/share/perfcalc) with the compiler and linker flags
# Debian builds its packages with (dpkg-buildflags, all hardening on:
# fortify, stack protector, relro, bindnow), then cpack -G DEB. Where lintian
# is installed it checks the package and an error stops the script. Install
# it with "apt install ./build/package/perfcalc_*.deb" (docs/packaging.md).
#   JOBS=n tools/package.sh    builds with n parallel jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-deps.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { dpkg-buildflags --get "$1"; }
# The preset's own options (-ffp-contract=off, -Werror) come after these.
cmake --preset package -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" >/dev/null
cmake --build --preset package -j "${JOBS:-$(nproc)}"
cd build/package
cpack -G DEB
deb=$(ls -1 "$PWD"/perfcalc_*.deb)
if command -v lintian >/dev/null; then
  lintian "$deb"
fi
echo "$deb"
