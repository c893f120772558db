#!/usr/bin/env bash
# The landing and noise screens in a real terminal: tmux at 80 x 25 with
# TERM=xterm-256color, on the bundled data file. One case per run:
#   landing      perfcalc, menu item 2 to the speeds; a refused runway length
#                shows its range in the bottom line beside the source keys;
#                Ctrl-L redraws a garbled screen; "text86" holds the landing's lines; item 5 deletes it.
#   set-noise    perfcalc, menu item 4: the set level not ensured at 200 t,
#                Tab starts the noise screen over, ensured at 180 t; the noise
#                calculations leave "text86" empty; item 6 keeps it.
#   landing-wc   perfcalc_wc, menu item 2 with the wind as components: the
#                runway is the first field and the signed cross wind reaches
#                the calculation.
#   data-check   a missing or short "kf86v.dat" ends the program at start
#                with its input/output error number.
#
# Usage: screens_in_terminal.sh <case> <program> <bundled kf86v.dat>
set -uo pipefail
case_name=$1
perfcalc=$(realpath "$2")
bundled=$(realpath -m "$3")

source "$(dirname "$0")/tmux_harness.sh"
[ -f "$bundled" ] || { echo "FAIL: no data file $bundled"; exit 1; }

dir="$work/run"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"

case "$case_name" in
  landing)
    start "$dir"
    wait_for "Ваш выбор:"
    send 2 Enter
    wait_for "Курс посадки, град."
    send Enter                    # heading 0
    send 5000 Enter               # refused: the range is shown
    wait_for "1300..4000 ╝"
    send 3000 Enter
    screen | grep -qF "1300..4000" && fail "the range stayed after the next key"
    screen | tail -n 1 | grep -qE '^╚═ F2 ВПП  F3 сводка ═+╝$' || fail "the bottom frame line was not put back"
    send Enter Enter Enter Enter  # pressure, temperature, wind direction and speed
    wait_for "Состояние ВПП"
    send Enter                    # dry
    send Enter Enter              # slope 0, destination
    wait_for "Введите фактическую  175.0"
    expect_on_screen "Максимальная посадочная масса 175.0 т"
    expect_on_screen "Результаты расчета"
    # Another program writes over the screen; Ctrl-L draws it anew.
    echo "GARBLED" >"$(tmux -L "$socket" display-message -p -t "$session" '#{pane_tty}')"
    sleep 0.2
    screen | grep -qF "GARBLED" || fail "the screen could not be garbled for the test"
    send C-l
    sleep 0.3
    screen | grep -qF "GARBLED" && fail "Ctrl-L did not redraw the screen"
    expect_on_screen "Максимальная посадочная масса 175.0 т"
    send Enter                    # the mass offered
    wait_for "Повторение расчета - любая другая клавиша"
    expect_on_screen "Скорость захода на посадку               265 км/ч"
    screen | grep -qE "Максимальная скорость начала торможения +[0-9]+ км/ч" || fail "no braking speed"
    expect_on_screen "( Закрылки 40 гр., предкрылки 35 гр.)"
    expect_on_screen 'Выход в меню  -  " Esc ", таблица  - "Tab", график - "пробел"'
    if check_protocol_form "$dir/text86"; then
      grep -qE '^ВПП +3000' "$work/protocol.txt" || fail "text86 does not show the runway length"
      grep -qE 'Макс\.посад\.масса +175\.0' "$work/protocol.txt" || fail "text86 lacks the maximum landing mass"
      grep -qE 'Скорость +захода на посадку +265' "$work/protocol.txt" || fail "text86 lacks the approach speed"
    fi
    send Escape
    wait_for "Ваш выбор: 2"
    send 5 Enter
    expect_end "$dir" 0
    [ -e "$dir/text86" ] && fail "item 5 left text86 behind"
    ;;

  set-noise)
    start "$dir"
    wait_for "Ваш выбор:"
    send 4 Enter
    wait_for "Взлет Ил-86 при установленном уровне шума"
    send Enter Enter Enter Enter  # pressure, temperature, head wind, flaps
    send 200 Enter 6500 Enter     # mass, receiver distance
    send Enter                    # offset 0
    wait_for "Установленный уровень шума, ДБА  90"
    send Enter
    wait_for "Повторение расчета - любая другая клавиша"
    expect_on_screen "(расчет возможен от   5 до 35 град.)"
    expect_on_screen "( от 5000 до 10000 м )"
    expect_on_screen "не обеспечивается."
    expect_on_screen "Максимальная взлетная масса по шуму, т  185"
    expect_on_screen "Режим двигателей (в долях номинала)     0.84"
    expect_on_screen "Высота начала дросселирования, м        320"
    expect_on_screen 'Выход в меню  -  " Esc "'
    screen | grep -qF '"Tab"' && fail "the noise prompt offers the table"
    send Tab                      # starts the noise screen over
    wait_for "Давление на аэродроме,мм.рт.ст.  760"
    screen | grep -qF "Результаты расчета" && fail "Tab did not start the noise screen over"
    send Enter Enter Enter Enter 180 Enter Enter Enter Enter
    wait_for "Повторение расчета - любая другая клавиша"
    expect_on_screen " обеспечивается. Параметры взлета в соответствии с РЛЭ:"
    expect_on_screen "Максимальная масса при данном шуме, т   184.5"
    send Escape
    wait_for "Ваш выбор: 4"
    send 6 Enter
    expect_end "$dir" 0
    [ -f "$dir/text86" ] || fail "item 6 did not keep text86"
    [ -s "$dir/text86" ] && fail "a noise calculation wrote to text86"
    ;;

  landing-wc)
    start "$dir"
    wait_for "Версия 9.3"
    screen | grep -qF "Версия 9.3К" && fail "perfcalc_wc shows the version of perfcalc"
    send 2 Enter
    wait_for "Длина ВПП,м"
    screen | grep -qF "Курс посадки" && fail "perfcalc_wc asks for a heading"
    send 3000 Enter Enter Enter   # runway, pressure, temperature
    wait_for "( попутный со знаком минус )"
    send 31 Enter                 # refused: above 30
    wait_for "-5..30 ╝"
    send 30 Enter -8 Enter        # head wind 30, cross wind 8 m/s from the left
    wait_for "Состояние ВПП"
    expect_on_screen "Скорость встречного ветра, м/с   30"
    expect_on_screen "Скорость бокового ветра, м/с     -8"
    send Enter Enter Enter        # dry, slope, destination
    wait_for "Введите фактическую"
    screen | grep -qE "Максимальная посадочная масса +[0-9]+\.[0-9] т" || fail "no maximum landing mass"
    send Enter
    wait_for "Повторение расчета - любая другая клавиша"
    screen | grep -qE "Скорость захода на посадку +[0-9]+ км/ч" || fail "no approach speed"
    if check_protocol_form "$dir/text86"; then
      # The calculation takes 30 m/s and uses a head wind above 20 as 20.
      grep -qE "^Ветер прод\. +20" "$work/protocol.txt" || fail "text86: the head wind is not the capped 30"
      grep -qE '^Ветер бок\. +-8' "$work/protocol.txt" || fail "text86: the cross wind did not keep its sign"
    fi
    send Escape
    wait_for "Ваш выбор: 2"
    send 5 Enter
    expect_end "$dir" 0
    ;;

  data-check)
    empty="$work/empty"
    mkdir -p "$empty"
    start "$empty"
    expect_end "$empty" 2
    expect_on_screen "kf86v.dat"  # the one-line report names the file
    [ -e "$empty/text86" ] && fail "text86 was created without a data file"
    short="$work/short"
    mkdir -p "$short"
    head -c $(( $(stat -c %s "$bundled") - 6 )) "$bundled" >"$short/kf86v.dat"  # one record short
    start "$short"
    expect_end "$short" 100
    ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

finish
