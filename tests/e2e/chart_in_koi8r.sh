#!/usr/bin/env bash
# The chart in the terminal's cells under a KOI8-R locale, whose character
# set has no braille: Space on a takeoff result draws the chart with the
# curves in the winds' marks, the texts and the frame in the locale's own
# bytes (nothing shown as '?', no UTF-8 braille), and a key brings the menu
# back. The bytes are read as the program wrote them (script keeps them;
# tmux would show a KOI8-R screen as UTF-8).
#
# Usage: chart_in_koi8r.sh <perfcalc> <bundled kf86v.dat>
set -uo pipefail
perfcalc=$(realpath "$1")
bundled=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

if ! command -v localedef >/dev/null || [ ! -f /usr/share/i18n/locales/ru_RU ]; then
  echo "SKIP: localedef or the locale sources are missing (tools/ensure-deps.sh test installs locales)"
  exit 77
fi
locales="$work/locales"
mkdir -p "$locales"
localedef -i ru_RU -f KOI8-R "$locales/ru_RU.KOI8-R" 2>/dev/null || { echo "FAIL: cannot make ru_RU.KOI8-R"; exit 1; }

koi8() { printf '%s' "$1" | iconv -t KOI8-R; }

# Waits until the program has written the text (in KOI8-R) count times.
wait_for_bytes() {
  local text count=${2:-1}
  text=$(koi8 "$1")
  for _ in $(seq 100); do
    [ "$(LC_ALL=C grep -aoF -- "$text" "$dir/bytes" 2>/dev/null | wc -l)" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the program never wrote: $1"
  exit 1
}

dir="$work/koi8r"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
tmux -L "$socket" new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
  "script -q -f -c \"env TERM=xterm-256color LANG=ru_RU.KOI8-R LOCPATH='$locales' DISPLAY= WAYLAND_DISPLAY= '$perfcalc'\" bytes; echo \$? > exit-code; stty -a > stty-after; sleep 30"
keep_server
wait_for_bytes "Ваш выбор"
takeoff_to_speeds wait_for_bytes
before=$(stat -c %s "$dir/bytes")
send Space
wait_for_bytes "нажмите любую клавишу"
sleep 0.2
chart=$(tail -c +"$((before + 1))" "$dir/bytes")
text=$(LC_ALL=C sed -e $'s/\e\\[[0-9;?]*[A-Za-z]//g' <<<"$chart")  # without the colour and cursor sequences
for shown in "Масса, т" "Темпер., °C" "o +10, x +5, * 0, # -5 м/с" "200.0" "120.0" "-20" "40" "┌─" "┼" \
  "Расчет окончен. График записан в файл chart86.png, нажмите любую клавишу"; do
  LC_ALL=C grep -qaF -- "$(koi8 "$shown")" <<<"$text" || fail "the chart does not show in KOI8-R: $shown"
done
LC_ALL=C grep -qaP '\xE2[\xA0-\xA3]' <<<"$chart" && fail "braille in UTF-8 was written to a KOI8-R terminal"
LC_ALL=C grep -qF '?' <<<"$text" && fail "characters of the chart shown as '?'"
LC_ALL=C grep -qaF '##' <<<"$text" || fail "the curves are not drawn in their marks"
send x
wait_for_bytes "Ваш выбор" 2
send 5 Enter
expect_end "$dir" 0
finish
