#!/usr/bin/env bash
# perfcalc in a real terminal: tmux at 80 x 25 with TERM=xterm-256color.
#   1. A takeoff from the menu to the speeds on the small takeoff data file,
#      whose masses are known; the screen and "text86" are checked; menu
#      item 5 ends the run and the protocol file is gone.
#   2. The same on the bundled data file (the small one when it is absent);
#      menu item 6 ends the run and the protocol file is kept.
#   3. SIGTERM at the menu ends the program with the terminal restored.
#   4. Standard input that is not a terminal: a clear error, exit code 1.
# After each run the terminal must be back in its ordinary mode.
#
# Usage: takeoff_in_terminal.sh <perfcalc> <write_takeoff_data> <bundled kf86v.dat>
set -uo pipefail
perfcalc=$(realpath "$1")
write_data=$(realpath "$2")
bundled=$(realpath -m "$3")

source "$(dirname "$0")/tmux_harness.sh"

# From the menu to the actual mass: runway 3000, stopway 200, clearway 400,
# air conditioning off, everything else as offered.
type_conditions() {
  send 1 Enter
  wait_for "Курс взлета, град."
  send Enter               # heading 0
  send 3000 Enter          # runway
  send Enter               # stopway 200
  send 400 Enter           # clearway
  send Enter               # pressure 760
  send Enter               # temperature 15
  send Enter               # wind direction
  send Enter               # wind speed
  wait_for "Состояние ВПП"
  send Enter               # dry
  send 0 Enter             # air conditioning off
  send Enter               # slope
  send Enter               # flaps 30
  send Enter               # no obstacle
  wait_for "Фактическая:"
}

# The mass offered, then the speeds.
accept_mass() {
  send Enter
  wait_for "Повторение расчета - любая другая клавиша"
}

check_protocol() {
  local file=$1
  [ -s "$file" ] || { fail "text86 is empty or missing"; return; }
  iconv -f CP866 -t UTF-8 "$file" >"$work/protocol.txt" || fail "text86 is not CP866 text"
  local lines crlf
  lines=$(wc -l <"$file")
  crlf=$(grep -c $'\r$' "$file")
  [ "$lines" -gt 5 ] && [ "$lines" = "$crlf" ] || fail "text86: $crlf of $lines lines end in CR LF"
  grep -q '3000' "$work/protocol.txt" || fail "text86 does not show the runway length"
}

# 1. The small data file, item 5.
first="$work/first"
mkdir -p "$first"
"$write_data" "$first/kf86v.dat" || { echo "FAIL: cannot write the data file"; exit 1; }
start "$first"
wait_for "Ваш выбор:"
wait_for "Версия 9.3К"
[ -f "$first/text86" ] || fail "text86 was not created at start"
type_conditions
shown=$(screen)
grep -qF "По условиям старта: 185.0 т." <<<"$shown" || fail "the start mass is not 185.0 t"
grep -qF 'Масса ограничена по параметру "R"' <<<"$shown" || fail "the limit by R is not named"
grep -qF "Фактическая: 185.0" <<<"$shown" || fail "185.0 t was not offered"
accept_mass
shown=$(screen)
grep -qF "По условиям старта: 185.0 т." <<<"$shown" || fail "the start mass did not stay"
grep -qF "Скорости на взлете, км/ч" <<<"$shown" || fail "no speeds heading"
grep -qE "Принятия решения +[0-9]+ +Подъема передней опоры +[0-9]+" <<<"$shown" || fail "V1 and VR missing"
grep -qE "Безопасная взлета \(V2\) +[0-9]+ +При убранной механизации +[0-9]+" <<<"$shown" || fail "V2 and V4 missing"
grep -qF 'Выход в меню  -  " Esc ", таблица  - "Tab", график - "пробел"' <<<"$shown" || fail "no key line"
check_protocol "$first/text86"
sleep 0.1
send Escape
sleep 0.3
wait_for "Ваш выбор: 1"
send 5 Enter
expect_end "$first" 0
[ -e "$first/text86" ] && fail "item 5 left text86 behind"

# 2. The bundled data file, item 6.
second="$work/second"
mkdir -p "$second"
if [ -f "$bundled" ]; then
  cp "$bundled" "$second/kf86v.dat"
else
  echo "note: $bundled is absent; the second run uses the small data file as well"
  "$write_data" "$second/kf86v.dat"
fi
start "$second"
wait_for "Ваш выбор:"
type_conditions
accept_mass
screen | grep -qF "Скорости на взлете, км/ч" || fail "no speeds on the bundled data file"
check_protocol "$second/text86"
sleep 0.1
send Escape
sleep 0.3
wait_for "Ваш выбор: 1"
send 6 Enter
expect_end "$second" 0
[ -s "$second/text86" ] || fail "item 6 did not keep text86"

# 3. SIGTERM while the menu waits.
third="$work/third"
mkdir -p "$third"
"$write_data" "$third/kf86v.dat"
start "$third"
wait_for "Ваш выбор:"
pane_pid=$(tmux -L "$socket" display-message -p -t "$session" '#{pane_pid}')
program_pid=$(pgrep -P "$pane_pid" | head -n 1)
if [ -n "$program_pid" ]; then
  kill -TERM "$program_pid"
  expect_end "$third" 143
else
  fail "cannot find the program's process"
fi

# 4. Not a terminal.
"$perfcalc" </dev/null >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] || fail "exit code $code without a terminal, expected 1"
grep -q "не является терминалом" "$work/err" || fail "no clear message without a terminal: $(cat "$work/err")"

finish
