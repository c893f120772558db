#!/usr/bin/env bash
# Installs the Debian packages that building, running, packaging and testing
# perfcalc need. As root it runs apt-get itself; otherwise it prints the exact
# command to run and stops with exit code 1.
#   tools/ensure-deps.sh build     what the programs need
#   tools/ensure-deps.sh package   that, plus what the Debian package's build needs
#                                  (dpkg-shlibdeps, and file, with which CPack finds the programs)
#   tools/ensure-deps.sh test      that, plus what the tests and benchmarks need
#                                  (lintian for the package's test among them)
set -euo pipefail
purpose=${1:-build}

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev nlohmann-json3-dev console-setup-linux zlib1g-dev
                libsdl2-dev libpng-dev libchafa-dev libtomlplusplus-dev libssl-dev)
package_packages=(dpkg-dev file binutils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-tidy cppcheck locales
               groff-base man-db lintian)

case $purpose in
  build) packages=("${build_packages[@]}") ;;
  package) packages=("${build_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "tools/ensure-deps.sh: unknown purpose '$purpose' (build, package or test)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
