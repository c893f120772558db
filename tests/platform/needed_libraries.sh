#!/usr/bin/env bash
# The programs start without SDL2, chafa and GLib, libpng and zlib: the
# chart's window, terminal pictures and image file load them on first use,
# and a program that needs them at start pays for forty-odd libraries before
# its menu (or cannot start at all where they are missing). Nor do they need
# toml++'s library: its headers are compiled into the runway list. Reads each program's dynamic section and fails if
# one of them is among the libraries needed at start.
#
# Usage: needed_libraries.sh <program>...
set -uo pipefail

if ! command -v readelf >/dev/null; then
  echo "FAIL: readelf is missing (binutils)"
  exit 1
fi

failures=0
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
  # Every program needs the C library: an empty list means the section was not read.
  if ! grep -q '^libc\.so' <<<"$needed"; then
    echo "FAIL: $(basename "$program"): no libc among the needed libraries; read: $needed"
    failures=$((failures + 1))
    continue
  fi
  loaded_at_start=$(grep -E '^lib(SDL2|chafa|glib|gobject|gio|png|z\.so|tomlplusplus)' <<<"$needed")
  if [ -n "$loaded_at_start" ]; then
    echo "FAIL: $(basename "$program") needs at start:" $loaded_at_start
    failures=$((failures + 1))
  else
    echo "$(basename "$program") needs:" $needed
  fi
done
[ "$failures" -eq 0 ]
