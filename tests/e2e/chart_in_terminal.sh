#!/usr/bin/env bash
# The chart of mass against temperature inside the terminal, as over SSH:
# no display, tmux at 80 x 25 with TERM=xterm-256color and a UTF-8 locale
# (256 colours as its terminfo entry declares; the symbols in direct colour,
# which COLORTERM declares).
# Space on a takeoff result screen draws the chart in the terminal's cells:
# the scale values, the legend's winds and the key hint as text, the curves
# in four colours; a resize draws it anew to the new size; "chart86.png" is
# written; a key brings the menu back whole. On the Linux console the
# curves are drawn in the winds' marks. PERFCALC_CHART=symbols shows
# the canvas as coloured symbols instead (the four curve hues on the
# captured screen), and with PERFCALC_CHART=none the progress alone is
# shown on the text screen.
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

# The colours of the curves' cells (braille dots and the winds' marks)
# inside the frame, one hue a line: green, cyan, red, magenta for the light
# green, light cyan, light red and light magenta of the four winds.
curve_hues() {
  tmux -L "$socket" capture-pane -p -e -t "$session" | sed -n '4,20p' | perl -CSD -ne '
    my $colour = "";
    while (/\e\[([0-9;]*)m|(.)/g) {
      if (defined $1) { my $sgr = $1; $colour = $sgr if $sgr =~ /38;[25];/ || $sgr =~ /(^|;)9[0-7](;|$)/; next }
      my $c = $2;
      next unless $c =~ /[\x{2801}-\x{28FF}ox*#]/;
      # 256 colours (tmux passes on the first 16 as 90..97) as the standard palette.
      my %bright = (9 => "255;85;85", 10 => "85;255;85", 13 => "255;85;255", 14 => "85;255;255",
                    91 => "255;85;85", 92 => "85;255;85", 95 => "255;85;255", 96 => "85;255;255");
      my $rgb = $colour =~ /38;2;(\d+;\d+;\d+)/ ? $1
              : $colour =~ /38;5;(\d+)/ ? $bright{$1}
              : $colour =~ /(?:^|;)(9[0-7])(?:;|$)/ ? $bright{$1} : undef;
      next unless defined $rgb;
      my ($r, $g, $b) = split /;/, $rgb;
      if ($g > $r + 40 && $g > $b + 40) { print "green\n" }
      elsif ($g > $r + 40 && $b > $r + 40) { print "cyan\n" }
      elsif ($r > $g + 40 && $r > $b + 40) { print "red\n" }
      elsif ($r > $g + 40 && $b > $g + 40) { print "magenta\n" }
    }' | sort -u | tr '\n' ' '
}

# Succeeds when the text on standard input holds a braille cell.
has_braille() { perl -CSD -ne '$found = 1 if /[\x{2801}-\x{28FF}]/; END { exit($found ? 0 : 1) }'; }

dir="$work/text"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir" "$perfcalc" LANG=C.UTF-8 DISPLAY= WAYLAND_DISPLAY=
wait_for "Ваш выбор:"
takeoff_then_space
# The status line is shown before the picture is saved, then with its note.
wait_for "Расчет окончен. График записан в файл chart86.png"
shown=$(screen)
for text in "200.0" "120.0" "-20" "40" "Масса, т" "Темпер., °C" "o +10, x +5, * 0, # -5 м/с" \
  "Зависимость максимально допустимой массы от температуры"; do
  grep -qF -- "$text" <<<"$shown" || fail "the chart in the terminal does not show: $text"
done
[ "$(sed -n 25p <<<"$shown")" = "Расчет окончен. График записан в файл chart86.png, нажмите любую клавишу" ] ||
  fail "the last row is not the status line: $(sed -n 25p <<<"$shown")"
has_braille <<<"$shown" || fail "no curve is drawn in braille"
hues=$(curve_hues)
[ "$hues" = "cyan green magenta red " ] || fail "the curves in the terminal show the hues '$hues'"
grep -qF "Курс взлета" <<<"$shown" && fail "the takeoff screen shows through the chart"
# A larger terminal gets the chart drawn anew to fill it.
tmux -L "$socket" resize-window -t "$session" -x 120 -y 40
for _ in $(seq 100); do
  [ "$(screen | sed -n 40p)" = "Расчет окончен. График записан в файл chart86.png, нажмите любую клавишу" ] && break
  sleep 0.1
done
[ "$(screen | sed -n 40p)" = "Расчет окончен. График записан в файл chart86.png, нажмите любую клавишу" ] ||
  fail "the chart was not drawn anew to 120 x 40"
screen | sed -n 36p | tee "$work/row36" | grep -q "^120\.0 └.*┘" ||
  fail "the frame does not reach the bottom of 120 x 40: $(cat "$work/row36")"
tmux -L "$socket" resize-window -t "$session" -x 80 -y 25
sleep 0.3
[ -s "$dir/chart86.png" ] || fail "chart86.png was not written"
send x
wait_for "Ваш выбор: 1"
shown=$(screen)
grep -qF "1 - взлетные характеристики" <<<"$shown" || fail "the menu did not come back whole"
grep -qF "РАСЧЕТ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК ИЛ-86" <<<"$shown" || fail "the menu title is missing"
has_braille <<<"$shown" && fail "chart cells were left on the menu"
send 5 Enter
expect_end "$dir" 0

# The Linux console's font has no braille: the curves are drawn in their marks.
dir="$work/console"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir" "$perfcalc" LANG=C.UTF-8 TERM=linux DISPLAY= WAYLAND_DISPLAY=
wait_for "Ваш выбор:"
takeoff_then_space
wait_for "нажмите любую клавишу"
shown=$(screen)
has_braille <<<"$shown" && fail "braille on the Linux console"
grep -qF "##" <<<"$shown" || fail "the curves are not drawn in their marks on the Linux console"
grep -qF "o +10, x +5, * 0, # -5 м/с" <<<"$shown" || fail "no legend on the Linux console"
send x
wait_for "Ваш выбор: 1"
send 5 Enter
expect_end "$dir" 0

dir="$work/symbols"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir" "$perfcalc" LANG=C.UTF-8 PERFCALC_CHART=symbols COLORTERM=truecolor DISPLAY= WAYLAND_DISPLAY=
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
