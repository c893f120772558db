#!/usr/bin/env bash
# The table of characteristics in a real terminal: tmux at 80 x 25 with
# TERM=xterm-256color, on the bundled data file.
#   1. A takeoff, Tab, the whole dialogue (five temperatures, one wind, one
#      pressure), the end screen, back to the menu; the file "tab86" is
#      CP866 with CR LF line ends and shows the masses and the nines.
#   2. A name in a directory that does not exist: one line saying so, a key,
#      the name asked again; Esc there goes back to the menu; nothing is
#      written.
#
# Usage: table_in_terminal.sh <perfcalc> <bundled kf86v.dat>
set -uo pipefail
perfcalc=$(realpath "$1")
bundled=$(realpath -m "$2")

source "$(dirname "$0")/tmux_harness.sh"
if [ ! -f "$bundled" ]; then
  echo "SKIP: no bundled data file at $bundled"
  exit 77
fi

# A takeoff on runway 3000, clearway 400, air conditioning off, up to the
# result key prompt, then Tab.
takeoff_then_tab() {
  send 1 Enter
  wait_for "Курс взлета, град."
  send Enter
  send 3000 Enter
  send Enter
  send 400 Enter
  send Enter
  send Enter
  send Enter
  send Enter
  wait_for "Состояние ВПП"
  send Enter
  send 0 Enter
  send Enter
  send Enter
  send Enter
  wait_for "Фактическая:"
  send Enter
  wait_for "Повторение расчета - любая другая клавиша"
  send Tab
  wait_for "Введите имя файла: tab86"
}

# 1. The whole dialogue.
dir="$work/table"
mkdir -p "$dir"
cp "$bundled" "$dir/kf86v.dat"
start "$dir"
wait_for "Ваш выбор:"
takeoff_then_tab
send Enter                           # the name offered
wait_for "Введите  обозначение таблицы"
send E2E Enter
wait_for "Hажмите любую клавишу..."
send Space
wait_for "Первый параметр (по горизонтали таблицы):"
send Enter                           # Температура
wait_for "( от 5 до 15 (10) значений):"
send 5 Enter
for value in -10 0 10 20 50; do send "$value" Enter; done
wait_for "Любая другая клавиша - продолжение ввода данных"
send Space
wait_for "Второй параметр (по вертикали таблицы):"
send Down Down Enter                 # Ветер
send 1 Enter
send 0 Enter
wait_for "Любая другая клавиша - продолжение ввода данных"
send Space
wait_for "Третий параметр (абзацы таблицы):"
send Down Down Down Enter            # Давление
wait_for "(от 1  до 7 (16) значений:"
send 1 Enter
send 760 Enter
wait_for "Любая другая клавиша - продолжение ввода данных"
send Space
wait_for "РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН"
screen | grep -qF "Она находится в файле  tab86" || fail "the end screen does not name the file"
send Space
wait_for "Ваш выбор: 1"

file="$dir/tab86"
if [ ! -s "$file" ]; then
  fail "tab86 was not written"
else
  iconv -f CP866 -t UTF-8 "$file" >"$work/table.txt" || fail "tab86 is not CP866 text"
  lines=$(wc -l <"$file")
  crlf=$(grep -c $'\r$' "$file")
  [ "$lines" = 14 ] && [ "$crlf" = 14 ] || fail "tab86: $crlf of $lines lines end in CR LF, 14 expected"
  tr -d '\r' <"$work/table.txt" >"$work/plain.txt"
  [ "$(sed -n 1p "$work/plain.txt")" = "*** E2E ***  ПАРАМЕТРЫ ВЗЛЕТА  ИЛ-86  (М макс / V1)" ] || fail "line 1: $(sed -n 1p "$work/plain.txt")"
  [ "$(sed -n 2p "$work/plain.txt")" = "ВПП 3000  КПБ 200  СЗ  400  Уклон  0.0  Закр. 30  СКВ Выкл." ] || fail "line 2: $(sed -n 2p "$work/plain.txt")"
  [ "$(sed -n 5p "$work/plain.txt")" = "Ветер бок.  0.0" ] || fail "cross-wind line: $(sed -n 5p "$work/plain.txt")"
  [ "$(sed -n 8p "$work/plain.txt")" = "│U\\Т │  -10│    0│   10│   20│   50│" ] || fail "head row: $(sed -n 8p "$work/plain.txt")"
  [ "$(sed -n 14p "$work/plain.txt")" = "999.9 / 999 - взлет невозможен или выход за пределы шкал номограммы" ] ||
    fail "the last line: $(sed -n 14p "$work/plain.txt")"
  grep -qE '^│   0│[0-9]{3}\.[0-9]│[0-9]{3}\.[0-9]│[0-9]{3}\.[0-9]│[0-9]{3}\.[0-9]│999\.9│$' "$work/plain.txt" ||
    fail "the masses row: $(sed -n 11p "$work/plain.txt")"
  grep -qE '^│    │  [0-9]{3}│  [0-9]{3}│  [0-9]{3}│  [0-9]{3}│  999│$' "$work/plain.txt" ||
    fail "the speeds row: $(sed -n 12p "$work/plain.txt")"
  [ -z "$(find "$dir" -name 'tab86.~*')" ] || fail "a temporary file was left beside tab86"
fi

# 2. A name that cannot be written.
send 1 Enter
takeoff_then_tab_again() {
  wait_for "Курс взлета, град."
  for _ in 1 2 3 4 5; do send Enter; done
  # The table varied a copy of the conditions: the temperature entered
  # (the offered 15) is offered again, not the last column's 50.
  wait_for "Температура на аэродроме, град.С 15"
  send Enter
  send Enter
  send Enter
  wait_for "Состояние ВПП"
  for _ in 1 2 3 4 5; do send Enter; done
  wait_for "Фактическая:"
  send Enter
  wait_for "Повторение расчета - любая другая клавиша"
  send Tab
  wait_for "Введите имя файла: tab86"
}
takeoff_then_tab_again
send nodir/tab86 Enter
wait_for "Ошибка: нельзя записать файл nodir/tab86: нет такого каталога"
send Space
wait_for "Введите имя файла: nodir/tab86"   # asked again, the name offered for correction
expect_on_screen "исправьте имя (Esc - выход без записи)"
send Escape
wait_for "Ваш выбор: 1"
[ -e "$dir/nodir" ] && fail "a directory was made"
send 5 Enter
expect_end "$dir" 0

finish
