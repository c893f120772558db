#!/usr/bin/env bash
# The Debian package of this build (cpack -G DEB into a temporary folder):
# its name, its control fields (library dependencies computed, SDL2 and
# chafa only recommended) and its contents. Installing it for real is
# described in docs/packaging.md; tools/package.sh builds the one to ship.
set -u
build=$1
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing (dpkg-dev)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >"$dir/log" 2>&1 || fail "cpack: $(cat "$dir/log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$dir/perfcalc_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$dir")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = perfcalc ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends=$(field Depends)
for library in libc6 libncursesw6 libpng16-16 libstdc++6; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
echo "$depends" | grep -Eq 'sdl|chafa' && fail "SDL2 or chafa is required, not recommended: $depends"
[ "$(field Recommends)" = "libsdl2-2.0-0, libchafa0" ] || fail "Recommends: $(field Recommends)"

prefix=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed "s|^\.$prefix/||" | LC_ALL=C sort)
expected=$(DESTDIR="$dir/root" cmake --install "$build" >/dev/null 2>&1 && cd "$dir/root$prefix" &&
  find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ -n "$files" ] && [ "$files" = "$expected" ] ||
  fail "the package holds other files than the installation:"$'\n'"$(diff <(echo "$expected") <(echo "$files"))"
echo "debian package: ok ($(basename "$deb"), Depends: $depends)"
