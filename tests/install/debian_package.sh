#!/usr/bin/env bash
# The Debian package of this build (cpack -G DEB into a temporary folder,
# laid out under /usr as the shipped package is, since lintian takes a
# package under /usr/local for an error): its name, its control fields
# (library dependencies computed, SDL2 and chafa only recommended), its
# contents, the changelog's newest entry, the licence in the copyright file,
# the programs without .comment; lintian, where it is installed, finds no
# error. Installing it for real is described in docs/packaging.md;
# tools/package.sh builds the one to ship.
set -u
build=$1 source=$2
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing (dpkg-dev)"
prefix=/usr
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir" -D CPACK_PACKAGING_INSTALL_PREFIX=$prefix \
  >"$dir/log" 2>&1 || fail "cpack: $(cat "$dir/log")"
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

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed "s|^\.$prefix/||" | LC_ALL=C sort)
installed=$(sed -n 's/^set(CPACK_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
expected=$(DESTDIR="$dir/root" cmake --install "$build" >/dev/null 2>&1 && cd "$dir/root$installed" &&
  find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ -n "$files" ] && [ "$files" = "$expected" ] ||
  fail "the package holds other files than the installation:"$'\n'"$(diff <(echo "$expected") <(echo "$files"))"

# What the package's files say: a native changelog whose newest entry is
# this version, the copyright file's licence word for word that of LICENSE
# (its paragraphs indented, blank lines as " ."), no compiler strings left.
dpkg-deb -x "$deb" "$dir/package"
doc="$dir/package$prefix/share/doc/perfcalc"
zcat "$doc/changelog.gz" >"$dir/changelog" || fail "changelog.gz is not gzip"
newest=$(dpkg-parsechangelog -l "$dir/changelog" -S Version 2>&1)
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, the package is $version"
licence=$(sed -n '/^License: Expat$/,/^$/p' "$doc/copyright" | sed '1d; /^$/d; s/^ //; s/^\.$//')
[ "$licence" = "$(sed '1,/^Copyright /d' "$source/LICENSE" | sed '1{/^$/d}')" ] ||
  fail "the copyright file's licence differs from LICENSE:"$'\n'"$(diff <(sed '1,/^Copyright /d' "$source/LICENSE" | sed '1{/^$/d}') <(echo "$licence"))"
for program in "$dir/package$prefix"/bin/*; do
  readelf -S -W "$program" | grep -q ' \.comment ' && fail "$(basename "$program") keeps its .comment section"
done

checked="lintian is not installed: not run"
if command -v lintian >/dev/null; then
  lintian "$deb" >"$dir/lintian" 2>&1 || fail "lintian finds errors:"$'\n'"$(cat "$dir/lintian")"
  checked="lintian: $(grep -c '^[EW]: ' "$dir/lintian") errors or warnings"
fi
echo "debian package: ok ($(basename "$deb"), Depends: $depends; $checked)"
