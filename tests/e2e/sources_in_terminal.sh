#!/usr/bin/env bash
# F2 and F3 in a real terminal (tmux at 80 x 25): the runway list from
# runways.toml in the current directory, Esc there back at the field, a
# weather report pasted as tmux pastes it (a line break inside), the values
# offered on the screen started over and reaching the protocol of the
# calculation; a heading typed choosing another runway of the list, or none.
#
# Usage: sources_in_terminal.sh <perfcalc> <bundled kf86v.dat> <runways.example.toml>
set -uo pipefail
perfcalc=$(realpath "$1")
bundled=$(realpath -m "$2")
example=$(realpath -m "$3")

source "$(dirname "$0")/tmux_harness.sh"

dir="$work/run"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
cp "$example" "$dir/runways.toml"

start "$dir" "$perfcalc" LANG=C.UTF-8 "XDG_CONFIG_HOME=$work/config"
wait_for "Ваш выбор:"
send 1 Enter
wait_for "Курс взлета, град."
# Esc in the runway list returns to the field where F2 was pressed: the
# heading accepted stays, the runway length takes the next keys.
send 90 Enter
wait_for "Длина ВПП,м"
send F2
wait_for "Код аэродрома (ИКАО):"
send Escape
send 3100 Enter
wait_for "Длина ВПП,м                      3100"
expect_on_screen "Курс взлета, град.               90"
expect_on_screen "Длина КПБ,м"
send F2
wait_for "Код аэродрома (ИКАО):"
send zz Enter
wait_for "ZZZZ  24L  242   3500 м  Учебный-Северный"
send Down Enter
wait_for "═ ZZZZ 24L Учебный-Северный ═"
screen | grep -qF "Курс взлета, град.               242" || fail "the heading of 24L is not offered"

# The report pasted in two lines, as a crew copies it from a message.
printf 'METAR ZZZZ 251200Z 23006MPS 9999 BKN020\nM02/M05 Q1008 R24L/290245 NOSIG=' >"$work/report"
send F3
wait_for "Сводка погоды (METAR, SPECI)"
tmux -L "$socket" load-buffer -t "$session" "$work/report"
tmux -L "$socket" paste-buffer -t "$session"
send Enter
wait_for "R24L/290245    ВПП 24L: Залита водой, слой 2 мм"
expect_on_screen "M02/M05        температура -2 град.С"
expect_on_screen "Q1008          давление 739 (739.63) мм.рт.ст. (QNH 1008 гПа на 185 м)"
send Enter
wait_for "Курс взлета, град.               242"

# Every field as offered: the values of the runway and the report.
send Enter Enter Enter Enter Enter Enter Enter Enter
wait_for "Состояние ВПП"
expect_on_screen "Давление на аэродроме,мм.рт.ст.  739"
expect_on_screen "Температура на аэродроме, град.С -2"
expect_on_screen "Hаправление ветра, град.         220"
send Enter
# Water over the whole runway: the takeoff is refused as when typed.
wait_for "При таком состоянии ВПП взлет запрещен"
send Enter
wait_for "Курс взлета, град."
send Escape
wait_for "Ваш выбор:"

# The heading typed chooses the runway: the other end of the strip is
# another runway of the list, with its values and its name on the bottom
# line; a heading of no runway ends the choice.
send 1 Enter
wait_for "Курс взлета, град.               242"
send 62 Enter
wait_for "═ ZZZZ 06R Учебный-Северный ═"
expect_on_screen "Длина ВПП,м                      3500"

# F3 offers the newest report of the airfield from metar.txt beside the
# runway list, with its age.
{
  echo "$(date -u -d '-3 hours' +%Y/%m/%d) 00:00"
  echo "METAR ZZZZ $(date -u -d '-3 hours' +%d%H%MZ) 23006MPS 9999 M02/M05 Q1008"
  echo "METAR ZZZZ $(date -u -d '-40 minutes' +%d%H%MZ) 24004MPS 9999 M01/M04 Q1009"
} >"$dir/metar.txt"
send F3
wait_for "мин назад (metar.txt)"
expect_on_screen "24004MPS 9999 M01/M04 Q1009"
screen | grep -qE "сводка (40|41) мин назад" || fail "the report's age is not shown: $(screen)"
send Escape
wait_for "Длина ВПП,м"
send Escape
wait_for "Курс взлета, град.               62"
send 100 Enter
wait_for "Длина ВПП,м"
sleep 0.2
screen | grep -qF "ZZZZ" && fail "the bottom line still names a runway after a heading of none"
send Escape
wait_for "Курс взлета, град."
send Escape
wait_for "Ваш выбор:"
send 6 Enter
expect_end "$dir" 0
finish
