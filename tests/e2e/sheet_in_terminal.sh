#!/usr/bin/env bash
# The maximum takeoff mass sheet typed in a real terminal: a runway chosen
# with F2, a takeoff to its result, Tab, the sheets of the whole airfield,
# and the file written: CP866, CR LF, three runway pages, 80 columns.
#
# Usage: sheet_in_terminal.sh <perfcalc> <bundled kf86v.dat> <runways.example.toml>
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
send F2
wait_for "Код аэродрома (ИКАО):"
send zz Enter
wait_for "ZZZZ  06R"
send Enter
wait_for "═ ZZZZ 06R Учебный-Северный ═"
send Enter Enter Enter Enter Enter Enter Enter Enter
wait_for "Состояние ВПП"
send Enter
send Enter Enter Enter Enter
wait_for "Фактическая:"
send Enter
wait_for "Повторение расчета - любая другая клавиша"
send Tab
wait_for "3 - листы всех ВПП аэродрома (3)"
send 3
wait_for "Введите имя файла:"
send Enter
wait_for "2 - для каждой клетки, отдельной страницей"
send 1
wait_for "Она находится в файле  mtow86"
send Enter
wait_for "Ваш выбор:"

sheet="$dir/mtow86"
check_protocol_form "$sheet"
text="$work/protocol.txt"
grep -qF "МАКСИМАЛЬНАЯ ВЗЛЕТНАЯ МАССА   ZZZZ 24L Учебный-Северный" "$text" || fail "no page of 24L"
pages=$(grep -c $'^\f' "$sheet")
[ "$pages" = 2 ] || fail "$pages form feeds, not one before each of the two later pages"
longest=$(tr -d '\r\f' <"$sheet" | awk '{ if (length($0) > n) n = length($0) } END { print n }')
[ "$longest" -le 80 ] || fail "a line of $longest columns"
grep -qE '^ +-40 │  215\.0 M' "$text" || fail "the first row is not the structural mass"

send 6 Enter
expect_end "$dir" 0
finish
