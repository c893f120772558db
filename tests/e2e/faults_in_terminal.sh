#!/usr/bin/env bash
# perfcalc under faults, in a real terminal (tmux at 80 x 25). One case per run:
#   signal-dialogue  SIGTERM, SIGHUP, SIGINT, SIGQUIT while a field of the takeoff screen is
#                    edited; the terminal closed under it
#   signal-chart     the same while the chart (PERFCALC_CHART=none) waits for its last key,
#                    and SIGTERM right after Space, at the progress screen
#   signal-table     the same during the table's dialogue (an older "tab86" stays as
#                    it was) and at its end screen (the new "tab86" is whole)
#   data-file        "kf86v.dat" missing, short, a directory, unreadable, or replaced by a
#                    short file between two takeoffs
#   protocol-file    "text86" cannot be created at start (a directory of that name; a
#                    directory the user may not write to); "text86" a FIFO or a link to a
#                    device is refused without blocking
#   fatal-signal     a runway list too deep to parse does not stop the start; SIGSEGV,
#                    SIGBUS, SIGFPE, SIGILL, SIGABRT: the terminal given back, the signal's
#                    status
#   resize           the window made smaller than 80 x 25 during a screen, then restored;
#                    the program started in a small window
#   terminals        TERM unset, dumb or unknown refused with one line (and, in the
#                    sanitizer build, nothing leaked), a type without cursor addressing
#                    too, none writing a byte or changing the modes; linux, xterm,
#                    screen, vt100, vt220 run,
#                    and without colours the fields are shown reversed
#   locales          KOI8-R, CP1251 and CP866 locales drawn in their own bytes, frames
#                    the set lacks in line drawing; ISO-8859-1 refused with one line
#   paste            a whole takeoff's keys arriving at once
#   locale-file-name a table file name typed in a KOI8-R locale is created in KOI8-R bytes,
#                    the blanks around it dropped
#   file-size-limit  "text86" over the file size limit (ulimit -f): the write fails, the
#                    program ends with its error 101, not killed by SIGXFSZ
# After every end the terminal must be back in its ordinary mode (expect_end); a
# signal ends the program with 128 + its number; the files it leaves are whole:
# "text86" empty or every line ending in CR LF, "chart86.png" absent or a whole PNG,
# and no temporary file beside them.
#
# Usage: faults_in_terminal.sh <case> <perfcalc> <write_takeoff_data> <bundled kf86v.dat>
set -uo pipefail
case_name=$1
perfcalc=$(realpath "$2")
write_data=$(realpath "$3")
bundled=$(realpath -m "$4")

source "$(dirname "$0")/tmux_harness.sh"
[ -f "$bundled" ] || { echo "FAIL: no data file $bundled"; exit 1; }
chmod 755 "$work"  # the runs as another user must reach their directories

# The error numbers of the data file's faults.
kNotFound=2
kAccessDenied=5
kShort=100
kDirectory=5

# A directory of its own with the bundled data file.
new_dir() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$bundled" "$dir/kf86v.dat"
  echo "$dir"
}

program_pid() {
  local pane_pid
  pane_pid=$(tmux -L "$socket" display-message -p -t "$session" '#{pane_pid}')
  pgrep -P "$pane_pid" | head -n 1
}

signal_program() {
  local signal=$1 pid
  pid=$(program_pid)
  if [ -z "$pid" ]; then
    fail "cannot find the program's process"
    return 1
  fi
  kill -"$signal" "$pid"
}

exit_code_of() {
  case $1 in HUP) echo 129 ;; INT) echo 130 ;; QUIT) echo 131 ;; TERM) echo 143 ;; esac
}

# The files a run leaves: whole, or not there; never a temporary one.
check_files_whole() {
  local dir=$1
  if [ -s "$dir/text86" ]; then
    local lines crlf
    lines=$(wc -l <"$dir/text86")
    crlf=$(grep -c $'\r$' "$dir/text86")
    [ "$lines" = "$crlf" ] || fail "text86: $crlf of $lines lines end in CR LF"
    [ "$(tail -c 1 "$dir/text86" | od -An -tx1 | tr -d ' ')" = 0a ] || fail "text86 ends inside a line"
  fi
  if [ -e "$dir/chart86.png" ]; then
    [ "$(head -c 8 "$dir/chart86.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "chart86.png does not start as a PNG file"
    [ "$(tail -c 12 "$dir/chart86.png" | od -An -tx1 | tr -d ' \n')" = 0000000049454e44ae426082 ] ||
      fail "chart86.png does not end with its IEND chunk"
  fi
  local left
  left=$(find "$dir" -name '*.~*')
  [ -z "$left" ] && return
  fail "temporary files left: $left"
}

# Standard error of a run (redirected by start) holds exactly one line.
check_one_line() {
  local file=$1 text=$2
  [ "$(wc -l <"$file")" = 1 ] || fail "standard error holds $(wc -l <"$file") lines, not one: $(cat "$file")"
  echo "standard error: $(cat "$file")"
  grep -qF -- "$text" "$file" || fail "the line does not say '$text': $(cat "$file")"
}

# The screen's characters with their backgrounds, reversing and boldness.
# Foreground colours are left out: a blank keeps whichever one the terminal
# had when it was erased, which nobody sees.
cells() {
  tmux -L "$socket" capture-pane -p -e -t "$session" | sed -E $'s/\e\\[(3[0-9]|9[0-7]|38;5;[0-9]+)m//g'
}

# Starts a command line in dir as the harness's start does (exit code and
# terminal modes written beside it when it ends).
start_command() {
  local dir=$1 command=$2
  tmux -L "$socket" kill-session -t "$session" 2>/dev/null
  rm -f "$dir/exit-code" "$dir/stty-after"
  tmux -L "$socket" new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
    "$command; echo \$? > exit-code; stty -a > stty-after; sleep 30"
  keep_server
}

case "$case_name" in
  signal-dialogue)
    for signal in TERM HUP INT QUIT; do
      dir=$(new_dir "dialogue-$signal")
      start "$dir"
      wait_for "Ваш выбор:"
      send 1 Enter
      wait_for "Курс взлета, град."
      send Enter 30        # the runway length half typed
      sleep 0.2
      signal_program "$signal" && expect_end "$dir" "$(exit_code_of "$signal")"
      check_files_whole "$dir"
      [ -e "$dir/text86" ] || fail "SIG$signal: text86 was not kept"
    done
    # The terminal goes away (its window closed): the program ends by itself.
    dir=$(new_dir dialogue-closed)
    start "$dir"
    wait_for "Ваш выбор:"
    send 1 Enter
    wait_for "Курс взлета, град."
    pid=$(program_pid)
    tmux -L "$socket" kill-session -t "$session"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "the program went on after its terminal was closed"
      kill -KILL "$pid"
    fi
    check_files_whole "$dir"
    ;;

  signal-chart)
    for signal in TERM HUP INT; do
      dir=$(new_dir "chart-$signal")
      start "$dir" "$perfcalc" LANG=C.UTF-8 PERFCALC_CHART=none DISPLAY= WAYLAND_DISPLAY=
      wait_for "Ваш выбор:"
      takeoff_to_speeds
      send Space
      wait_for "Расчет окончен. Нажмите любую клавишу"
      signal_program "$signal" && expect_end "$dir" "$(exit_code_of "$signal")"
      [ -s "$dir/chart86.png" ] || fail "SIG$signal: chart86.png was not written before the last key"
      check_files_whole "$dir"
    done
    # At the progress screen: the signal right behind the key.
    dir=$(new_dir chart-progress)
    start "$dir" "$perfcalc" LANG=C.UTF-8 PERFCALC_CHART=none DISPLAY= WAYLAND_DISPLAY=
    wait_for "Ваш выбор:"
    takeoff_to_speeds
    pid=$(program_pid)
    tmux -L "$socket" send-keys -t "$session" Space
    kill -TERM "$pid"
    expect_end "$dir" 143
    check_files_whole "$dir"
    ;;

  signal-table)
    # A takeoff, Tab, the name and title offered, five temperatures, then the
    # wind chosen as the second parameter.
    table_to_second_parameter() {
      wait_for "Ваш выбор:"
      takeoff_to_speeds
      send Tab
      wait_for "Введите имя файла:"
      send Enter Enter
      wait_for "Hажмите любую клавишу"
      send Space
      wait_for "Температура"
      send Enter 5 Enter -10 Enter 0 Enter 10 Enter 20 Enter 30 Enter
      wait_for "Любая другая клавиша - продолжение ввода данных"
      send Space
      wait_for "Второй параметр"
      send Down Down Enter
    }
    old_table=$'an older table\r\n'
    for signal in TERM HUP INT; do
      # In the dialogue, at the second parameter's count: the older table stays.
      dir=$(new_dir "table-$signal")
      printf '%s' "$old_table" >"$dir/tab86"
      start "$dir"
      table_to_second_parameter
      wait_for "второго параметра:"
      signal_program "$signal" && expect_end "$dir" "$(exit_code_of "$signal")"
      [ "$(od -An -tx1 "$dir/tab86")" = "$(printf '%s' "$old_table" | od -An -tx1)" ] ||
        fail "SIG$signal in the table's dialogue changed tab86"
      [ -z "$(find "$dir" -name 'tab86.~*')" ] || fail "SIG$signal left a temporary table file"
      check_files_whole "$dir"
    done
    # At the end screen the new table is complete.
    dir=$(new_dir table-end)
    printf '%s' "$old_table" >"$dir/tab86"
    start "$dir"
    table_to_second_parameter
    send 1 Enter 0 Enter
    wait_for "Любая другая клавиша - продолжение ввода данных"
    send Space
    wait_for "Третий параметр"
    send Down Down Down Enter 1 Enter 760 Enter
    wait_for "Любая другая клавиша - продолжение ввода данных"
    send Space
    wait_for "РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН"
    signal_program TERM && expect_end "$dir" 143
    iconv -f CP866 -t UTF-8 "$dir/tab86" | grep -q "ПАРАМЕТРЫ ВЗЛЕТА" || fail "the new tab86 is not the table"
    [ "$(tail -c 2 "$dir/tab86" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || fail "the new tab86 ends inside a line"
    [ -z "$(find "$dir" -name 'tab86.~*')" ] || fail "a temporary table file was left"
    check_files_whole "$dir"
    ;;

  data-file)
    # Missing everywhere: the report names the places looked in.
    dir="$work/missing"
    mkdir -p "$dir/xdg"
    start "$dir" "$perfcalc" "XDG_DATA_HOME=$dir/xdg" '2>stderr'
    expect_end "$dir" "$kNotFound"
    check_one_line "$dir/stderr" "kf86v.dat"
    grep -q "текущем каталоге, в $dir/xdg/perfcalc и в /" "$dir/stderr" ||
      fail "the report does not name the places looked in: $(cat "$dir/stderr")"

    # Only in the user's data folder: found there; text86 is written here.
    dir="$work/user-data"
    mkdir -p "$dir/xdg/perfcalc"
    cp "$bundled" "$dir/xdg/perfcalc/kf86v.dat"
    start "$dir" "$perfcalc" "XDG_DATA_HOME=$dir/xdg" '2>stderr'
    wait_for "Ваш выбор:"
    send 6 Enter
    expect_end "$dir" 0
    [ -f "$dir/text86" ] && [ ! -e "$dir/xdg/perfcalc/text86" ] || fail "text86 is not in the current directory"

    dir="$work/short"
    mkdir -p "$dir"
    head -c 600 "$bundled" >"$dir/kf86v.dat"
    start "$dir" "$perfcalc" '2>stderr'
    expect_end "$dir" "$kShort"
    check_one_line "$dir/stderr" "kf86v.dat"

    dir="$work/directory"
    mkdir -p "$dir/kf86v.dat"
    start "$dir" "$perfcalc" '2>stderr'
    expect_end "$dir" "$kDirectory"
    check_one_line "$dir/stderr" "kf86v.dat"

    # Unreadable: the tests run as root, who reads anything; the program is
    # run as nobody instead.
    if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
      dir=$(new_dir unreadable)
      chmod 777 "$dir"
      chmod 000 "$dir/kf86v.dat"
      start "$dir" "$perfcalc" setpriv --reuid=nobody --regid=nogroup --clear-groups '2>stderr'
      expect_end "$dir" "$kAccessDenied"
      check_one_line "$dir/stderr" "kf86v.dat"
    else
      echo "note: setpriv or the user nobody is missing; the unreadable data file is not tried"
    fi

    # Replaced by a short one between two takeoffs.
    dir=$(new_dir replaced)
    start "$dir" "$perfcalc" '2>stderr'
    wait_for "Ваш выбор:"
    takeoff_to_speeds
    head -c 600 "$bundled" >"$dir/short.dat"
    mv "$dir/short.dat" "$dir/kf86v.dat"
    send Escape
    wait_for "Ваш выбор: 1"
    send 1 Enter
    wait_for "Курс взлета, град."
    send Enter Enter Enter Enter Enter Enter Enter Enter  # the values of the first
    wait_for "Состояние ВПП"
    send Enter Enter Enter Enter Enter
    expect_end "$dir" "$kShort"
    check_one_line "$dir/stderr" "kf86v.dat"
    check_files_whole "$dir"
    ;;

  protocol-file)
    dir=$(new_dir text86-directory)
    mkdir "$dir/text86"
    start "$dir" "$perfcalc" '2>stderr'
    expect_end "$dir" "$kAccessDenied"
    check_one_line "$dir/stderr" "не удается создать файл text86"

    # Not a regular file: refused without opening it (a FIFO would block
    # the open for ever, a link to a device would be written to).
    dir=$(new_dir text86-fifo)
    mkfifo "$dir/text86"
    start "$dir" "$perfcalc" '2>stderr'
    expect_end "$dir" "$kAccessDenied"
    check_one_line "$dir/stderr" "не удается создать файл text86: это не обычный файл"
    [ -p "$dir/text86" ] || fail "the FIFO text86 was replaced"
    dir=$(new_dir text86-device)
    ln -s /dev/null "$dir/text86"
    start "$dir" "$perfcalc" '2>stderr'
    expect_end "$dir" "$kAccessDenied"
    check_one_line "$dir/stderr" "не удается создать файл text86: это не обычный файл"
    [ -c /dev/null ] || fail "/dev/null is no longer a character device"

    if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
      dir=$(new_dir read-only)
      chmod 755 "$dir"  # root's: nobody may read the data file but not create a file
      start "$dir" "$perfcalc" setpriv --reuid=nobody --regid=nogroup --clear-groups '2>stderr'
      expect_end "$dir" "$kAccessDenied"
      check_one_line "$dir/stderr" "не удается создать файл text86"
    else
      echo "note: setpriv or the user nobody is missing; the read-only directory is not tried"
    fi
    ;;

  fatal-signal)
    # A crash at the menu and inside a dialogue: the terminal is given back
    # (its modes, the ordinary screen, the cursor) before the signal's own
    # end, which is the program's status. Beside the program, a runway list
    # of one key of 50,000 parts, which crashed it at start: now the menu.
    deep_key="$(printf 'a.%.0s' $(seq 49999))a"
    for signal in SEGV BUS FPE ILL ABRT; do
      dir=$(new_dir "fatal-$signal")
      printf '%s = 1\n' "$deep_key" >"$dir/runways.toml"
      start_command "$dir" "ulimit -c 0; env TERM=xterm-256color '$perfcalc'"
      wait_for "Ваш выбор:"
      if [ "$signal" = FPE ]; then
        send 1 Enter
        wait_for "Курс взлета, град."
      fi
      signal_program "$signal" && expect_end "$dir" $((128 + $(kill -l "$signal")))
      [ "$(tmux -L "$socket" display-message -p -t "$session" '#{alternate_on}')" = 0 ] ||
        fail "SIG$signal: the terminal was left on the alternate screen"
      [ "$(tmux -L "$socket" display-message -p -t "$session" '#{cursor_flag}')" = 1 ] ||
        fail "SIG$signal: the cursor was left hidden"
    done
    ;;

  resize)
    dir=$(new_dir resize)
    start "$dir"
    wait_for "Ваш выбор:"
    send 1 Enter
    wait_for "Курс взлета, град."
    send Enter 3000 Enter
    sleep 0.3
    before=$(cells)
    tmux -L "$socket" resize-window -t "$session" -x 60 -y 20
    wait_for "Окно терминала мало."
    screen | grep -qF "сейчас 60 x 20." || fail "the size message does not give the size now"
    send 7               # dropped: not for the program
    tmux -L "$socket" resize-window -t "$session" -x 80 -y 25
    for _ in $(seq 50); do
      [ "$(cells)" = "$before" ] && break
      sleep 0.1
    done
    [ "$(cells)" = "$before" ] || fail "the screen did not come back as it was: $(diff <(echo "$before") <(cells))"
    send Escape          # the screen starts over
    sleep 0.3
    send Escape          # and from its first field to the menu
    wait_for "Ваш выбор: 1"
    send 6 Enter
    expect_end "$dir" 0
    # Started in a small window: the message first, the menu once it is large.
    window_columns=70 window_rows=24 start "$dir"
    wait_for "сейчас 70 x 24."
    tmux -L "$socket" resize-window -t "$session" -x 80 -y 25
    wait_for "Ваш выбор:"
    screen | grep -qF "Окно терминала мало." && fail "the size message stayed on the menu"
    send 6 Enter
    expect_end "$dir" 0
    ;;

  terminals)
    dir=$(new_dir terminals)
    # Refused with one line; in the sanitizer build the line is all there is.
    for term in unset dumb no-such-terminal; do
      if [ "$term" = unset ]; then
        start "$dir" "$perfcalc" env -u TERM '2>stderr'
        text="TERM"
      else
        start "$dir" "$perfcalc" TERM="$term" '2>stderr'
        text="TERM=$term"
      fi
      expect_end "$dir" 1
      check_one_line "$dir/stderr" "$text"
      [ -e "$dir/text86" ] && fail "TERM $term: text86 was created"
    done
    # A type curses refuses, or one without cursor addressing, leaves the
    # terminal as it was: not a byte written (script keeps what was), the
    # modes before and after the program the same.
    printf 'no-cup|xterm without cursor addressing,\n\tcup@, use=xterm,\n' >"$dir/no-cup.src"
    tic -o "$dir/terminfo" "$dir/no-cup.src" || fail "tic cannot compile a terminal type"
    for term in dumb no-cup no-such-terminal; do
      script -q -e -c "stty -g; env TERMINFO='$dir/terminfo' TERM=$term '$perfcalc' 2>'$dir/stderr'; stty -g" \
        "$dir/bytes" </dev/null >/dev/null 2>&1
      [ "$term" = no-cup ] && check_one_line "$dir/stderr" "не умеет ставить курсор"
      # Between script's first and last lines: the two modes, and nothing else.
      written=$(sed '1d;$d' "$dir/bytes" | tr -d '\r' | sed '/^$/d')
      { [ "$(wc -l <<<"$written")" = 2 ] && [ "$(sed -n 1p <<<"$written")" = "$(sed -n 2p <<<"$written")" ]; } ||
        fail "TERM=$term: the terminal was written to or its modes changed: $(cat -v <<<"$written")"
    done
    for term in linux xterm screen vt100 vt220; do
      start "$dir" "$perfcalc" TERM="$term"
      wait_for "Ваш выбор:"
      send 1 Enter
      wait_for "Курс взлета, град."
      # The heading's field: black on grey, or reversed without colours.
      field=$(tmux -L "$socket" capture-pane -p -e -t "$session" | grep -F "Курс взлета, град.")
      case $term in
        vt100 | vt220) grep -qE $'\e\\[([0-9;]*;)?7m' <<<"$field" || fail "TERM=$term: the field is not reversed" ;;
        *) grep -qE $'\e\\[([0-9;]*;)?47m' <<<"$field" || fail "TERM=$term: the field is not on grey" ;;
      esac
      send Escape
      wait_for "Ваш выбор: 1"
      send 6 Enter
      expect_end "$dir" 0
    done
    ;;

  locales)
    if ! command -v localedef >/dev/null || [ ! -f /usr/share/i18n/locales/ru_RU ]; then
      echo "SKIP: localedef or the locale sources are missing (tools/ensure-deps.sh test installs locales)"
      exit 77
    fi
    locales="$work/locales"
    mkdir -p "$locales"
    for charset in KOI8-R CP1251 IBM866; do
      localedef -i ru_RU -f "$charset" "$locales/ru_RU.$charset" 2>/dev/null ||
        { fail "cannot make the locale ru_RU.$charset"; continue; }
      dir=$(new_dir "locale-$charset")
      # script keeps the bytes the program writes, before tmux converts them,
      # and writes them out as they come (-f).
      start_command "$dir" "script -q -f -c \"env TERM=xterm LANG=ru_RU.$charset LOCPATH='$locales' '$perfcalc'\" bytes"
      prompt=$(printf 'Ваш выбор' | iconv -t "$charset")
      # The screen in tmux is not UTF-8: the bytes tell when the menu is up.
      wait_for_bytes "$dir/bytes" "$prompt" "\"Ваш выбор\" in $charset"
      sleep 0.2
      send 6 Enter
      expect_end "$dir" 0
      grep -qaF -- "$prompt" "$dir/bytes" || fail "$charset: \"Ваш выбор\" is not in the locale's bytes"
      # The text without the terminal's control sequences.
      text=$(LC_ALL=C sed -e $'s/\e\\[[0-9;?]*[A-Za-z]//g' -e $'s/\e[()][0-9A-B]//g' -e $'s/\e[=>]//g' "$dir/bytes" |
        tail -n +2)
      LC_ALL=C grep -qF '?' <<<"$text" && fail "$charset: characters shown as '?'"
      case $charset in
        CP1251)  # no frames in the set: curses' line drawing
          LC_ALL=C grep -qaF $'\e(0' "$dir/bytes" || fail "CP1251: the frames are not in line drawing" ;;
        *)
          frame=$(printf '╔═' | iconv -t "$charset")
          LC_ALL=C grep -qaF -- "$frame" "$dir/bytes" || fail "$charset: the frames are not in the locale's bytes" ;;
      esac
      # A refusal is said in the locale's character set too.
      start "$dir" "$perfcalc" TERM=no-such-terminal LANG="ru_RU.$charset" LOCPATH="$locales" '2>stderr'
      expect_end "$dir" 1
      LC_ALL=C grep -qaF -- "$(printf 'неизвестный тип терминала' | iconv -t "$charset")" "$dir/stderr" ||
        fail "$charset: the refusal is not in the locale's bytes"
    done
    # A character set without Cyrillic letters.
    if localedef -i en_US -f ISO-8859-1 "$locales/en_US.ISO-8859-1" 2>/dev/null; then
      dir=$(new_dir latin1)
      start "$dir" "$perfcalc" LANG=en_US.ISO-8859-1 LOCPATH="$locales" '2>stderr'
      expect_end "$dir" 1
      check_one_line "$dir/stderr" "has no Cyrillic letters"
      LC_ALL=C grep -qP '[^\x00-\x7F]' "$dir/stderr" && fail "the refusal is not plain ASCII"
    else
      fail "cannot make the locale en_US.ISO-8859-1"
    fi
    # C: drawn in UTF-8.
    dir=$(new_dir locale-c)
    start "$dir" "$perfcalc" LANG=C LC_ALL=C
    wait_for "Ваш выбор:"
    screen | grep -qF "╔══" || fail "LANG=C: the frames are not drawn"
    send 6 Enter
    expect_end "$dir" 0
    ;;

  paste)
    dir="$work/paste"
    mkdir -p "$dir"
    "$write_data" "$dir/kf86v.dat" || { echo "FAIL: cannot write the data file"; exit 1; }
    start "$dir"
    wait_for "Ваш выбор:"
    # Runway 3000, clearway 400, air conditioning off, the mass offered:
    # all at once, as one write to the terminal.
    tmux -L "$socket" send-keys -t "$session" 1 Enter Enter 3000 Enter Enter 400 Enter Enter Enter Enter Enter \
      Enter 0 Enter Enter Enter Enter Enter
    wait_for "Повторение расчета - любая другая клавиша"
    screen | grep -qF "По условиям старта: 185.0 т." || fail "send-keys: the start mass is not 185.0 t"
    grep -q '3000' "$dir/text86" || fail "send-keys: text86 does not show the runway length"
    send Escape
    wait_for "Ваш выбор: 1"
    # The same as a paste.
    tmux -L "$socket" set-buffer $'1\r\r3000\r\r400\r\r\r\r\r\r0\r\r\r\r\r'
    tmux -L "$socket" paste-buffer -t "$session"
    wait_for "Повторение расчета - любая другая клавиша"
    screen | grep -qF "По условиям старта: 185.0 т." || fail "paste: the start mass is not 185.0 t"
    send Escape
    wait_for "Ваш выбор: 1"
    send 6 Enter
    expect_end "$dir" 0
    ;;

  file-size-limit)
    dir=$(new_dir file-size-limit)
    start_command "$dir" "ulimit -f 1; env TERM=xterm-256color LANG=C.UTF-8 '$perfcalc'"
    wait_for "Ваш выбор:"
    send 1 Enter
    wait_for "Курс взлета, град."
    send Enter 3000 Enter Enter 400 Enter Enter Enter Enter Enter
    wait_for "Состояние ВПП"
    send Enter
    send Enter Enter Enter Enter
    wait_for "Фактическая:"
    send Enter
    wait_for "Ошибка ввода-вывода 101: не удается записать файл text86"
    expect_end "$dir" 101
    [ "$(find "$dir" -name '*.~*')" = "" ] || fail "temporary files left: $(find "$dir" -name '*.~*')"
    ;;

  locale-file-name)
    if ! command -v localedef >/dev/null || [ ! -f /usr/share/i18n/locales/ru_RU ]; then
      echo "SKIP: localedef or the locale sources are missing (tools/ensure-deps.sh test installs locales)"
      exit 77
    fi
    locales="$work/locales"
    mkdir -p "$locales"
    localedef -i ru_RU -f KOI8-R "$locales/ru_RU.KOI8-R" 2>/dev/null || { fail "cannot make the locale"; finish; }
    dir=$(new_dir locale-file-name)
    start_command "$dir" "script -qf -c \"env TERM=xterm LANG=ru_RU.KOI8-R LOCPATH='$locales' '$perfcalc'\" bytes"
    # The screen in tmux is not UTF-8: the program's bytes tell what it shows.
    wait_for_bytes() {
      local text
      text=$(printf '%s' "$1" | iconv -t KOI8-R)
      for _ in $(seq 100); do
        LC_ALL=C grep -qaF -- "$text" "$dir/bytes" 2>/dev/null && { sleep 0.1; return 0; }
        sleep 0.1
      done
      fail "the program never showed: $1"
      finish
    }
    wait_for_bytes "Ваш выбор"
    takeoff_to_speeds wait_for_bytes
    send Tab
    wait_for_bytes "Введите имя файла:"
    # " таб " in KOI8-R, as the terminal sends it.
    tmux -L "$socket" send-keys -t "$session" -H 20 d4 c1 c2 20
    send Enter Enter
    wait_for_bytes "Hажмите любую клавишу"
    send Space
    wait_for_bytes "Температура"
    send Enter 5 Enter -10 Enter 0 Enter 10 Enter 20 Enter 30 Enter
    wait_for_bytes "Любая другая клавиша - продолжение ввода данных"
    # curses sends only the cells that change: the later prompts share too
    # much with the earlier ones to be told by their bytes.
    send Space
    sleep 0.5
    send Down Down Enter 1 Enter 0 Enter Space
    sleep 0.5
    send Down Down Down Enter 1 Enter 760 Enter Space
    wait_for_bytes "ОКОНЧЕН"
    send Space
    sleep 0.3
    send 6 Enter
    expect_end "$dir" 0
    name=$(printf 'таб' | iconv -t KOI8-R)
    [ -s "$dir/$name" ] || fail "no table file named таб in KOI8-R: $(cd "$dir" && ls | od -c | head -5)"
    [ -z "$(find "$dir" -name '* *')" ] || fail "a file name with blanks: $(find "$dir" -name '* *')"
    ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

finish
