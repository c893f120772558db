#!/usr/bin/env bash
# The chart of mass against temperature inside the terminal, as over SSH:
# no display, tmux at 80 x 25 with TERM=xterm-256color and a UTF-8 locale.
# Space on a takeoff result screen shows the chart in coloured symbols (the
# four curve colours on the captured screen) with the image file's note
# below it; "chart86.png" is written; a key brings the menu back whole.
# With PERFCALC_CHART=none the progress alone is shown on the text screen.
#
# Usage: chart_in_terminal.sh <perfcalc> <bundled kf86v.dat>
set -uo pipefail
perfcalc=$(realpath "$1")
bundled=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

# A takeoff on the bundled data to the speeds, then Space.
takeoff_then_space() {
  takeoff_to_speeds
  send Space
}

dir="$work/symbols"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir" "$perfcalc" LANG=C.UTF-8 DISPLAY= WAYLAND_DISPLAY=
wait_for "Ваш выбор:"
takeoff_then_space
wait_for "График записан в файл chart86.png"
# The curve colours +10, +5, 0, -5 m/s are light green, light cyan, light
# red and light magenta; the symbols mix each with the grey around it, so
# each shows as a colour in which its own hues stand out.
hues=$(tmux -L "$socket" capture-pane -p -e -t "$session" | grep -o '38;2;[0-9]*;[0-9]*;[0-9]*' | sort -u |
  awk -F';' '{ r = $3; g = $4; b = $5
    if (g > r + 40 && g > b + 40) print "green"
    else if (g > r + 40 && b > r + 40) print "cyan"
    else if (r > g + 40 && r > b + 40) print "red"
    else if (r > g + 40 && b > g + 40) print "magenta" }' | sort -u | tr '\n' ' ')
[ "$hues" = "cyan green magenta red " ] || fail "the chart on the screen shows the curve hues '$hues'"
screen | grep -qF "Курс взлета" && fail "the takeoff screen shows through the chart"
[ -s "$dir/chart86.png" ] || fail "chart86.png was not written"
head -c 8 "$dir/chart86.png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "chart86.png is not a PNG file"
send x
wait_for "Ваш выбор: 1"
shown=$(screen)
grep -qF "1 - взлетные характеристики" <<<"$shown" || fail "the menu did not come back whole"
grep -qF "РАСЧЕТ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК ИЛ-86" <<<"$shown" || fail "the menu title is missing"
[ "$(grep -c '[▀▄▌▐⣿]' <<<"$shown")" = 0 ] || fail "chart symbols were left on the menu"
send 5 Enter
expect_end "$dir" 0

dir="$work/none"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir" "$perfcalc" LANG=C.UTF-8 PERFCALC_CHART=none DISPLAY=
wait_for "Ваш выбор:"
takeoff_then_space
wait_for "Расчет окончен. Нажмите любую клавишу"
screen | grep -qF "График записан в файл chart86.png" || fail "the image file is not named"
send x
wait_for "Ваш выбор: 1"
send 5 Enter
expect_end "$dir" 0
[ -s "$dir/chart86.png" ] || fail "chart86.png was not written without a picture"

finish
