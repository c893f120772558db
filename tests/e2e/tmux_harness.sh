# The common part of the end-to-end tests: one tmux session at 80 x 25 on a
# socket of its own, a work directory removed at the end, and the helpers to
# start a program, type, wait for a text and check how it ended. Sourced by
# the test scripts after they have set $perfcalc.

if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed (tools/ensure-deps.sh test installs it)"
  exit 77
fi

work=$(mktemp -d)
socket="perfcalc-e2e-$$"
session="perfcalc-e2e-$$"
failures=0

cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

screen() { tmux -L "$socket" capture-pane -p -t "$session" 2>/dev/null; }

# Ends the test after a wait that timed out: what it waited for, and the
# screen as it was.
give_up_waiting() {
  echo "FAIL: $*"
  echo "--- the screen:"
  screen
  echo "---"
  exit 1
}

# Waits until the screen shows the text (up to 10 s); the dialogue cannot
# go on without it, so the test ends there.
wait_for() {
  local text=$1
  for _ in $(seq 100); do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  give_up_waiting "the screen never showed: $text"
}

# Waits until the file holds the bytes (up to 10 s), for a terminal whose
# screen tmux cannot read back; the test ends there without them.
wait_for_bytes() {
  local file=$1 bytes=$2 what=$3
  for _ in $(seq 100); do
    LC_ALL=C grep -qaF -- "$bytes" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  give_up_waiting "$(basename "$file") never held $what"
}

# Keys as tmux names them; "--" first lets a negative number through.
send() {
  tmux -L "$socket" send-keys -t "$session" -- "$@" 2>/dev/null
  sleep 0.08
}

expect_on_screen() {
  screen | grep -qF -- "$1" || fail "the screen does not show: $1"
}

# Starts $perfcalc (or the program given second) in dir with
# TERM=xterm-256color and the environment settings given after it; when it
# ends, its exit code and the terminal's modes are written next to it. The
# window is 80 x 25, or window_columns x window_rows where they are set.
start() {
  local dir=$1 program=${2:-$perfcalc}
  shift $(($# < 2 ? $# : 2))
  tmux -L "$socket" kill-session -t "$session" 2>/dev/null
  rm -f "$dir/exit-code" "$dir/stty-after"
  tmux -L "$socket" new-session -d -s "$session" -x "${window_columns:-80}" -y "${window_rows:-25}" -c "$dir" \
    "env TERM=xterm-256color XDG_STATE_HOME='$dir/state' $* '$program'; echo \$? > exit-code; stty -a > stty-after; sleep 30"
  keep_server
}

# The server stays when the session is killed for the next start: otherwise
# the next new-session may reach a server that is just exiting and fail.
keep_server() { tmux -L "$socket" set-option -g exit-empty off 2>/dev/null; }

# Waits for the program to end and checks its exit code and the terminal.
expect_end() {
  local dir=$1 code=$2
  for _ in $(seq 100); do
    [ -s "$dir/stty-after" ] && break
    sleep 0.1
  done
  [ -s "$dir/stty-after" ] || give_up_waiting "the program did not end"
  [ "$(cat "$dir/exit-code")" = "$code" ] || fail "exit code $(cat "$dir/exit-code"), expected $code"
  grep -qE '(^| )icanon( |$)' "$dir/stty-after" || fail "the terminal was left without line editing"
  grep -qE '(^| )echo( |$)' "$dir/stty-after" || fail "the terminal was left without echo"
}

# A protocol file in CP866 with CR LF line ends and more than five lines;
# its text is left in $work/protocol.txt. False when the file is empty.
check_protocol_form() {
  local file=$1
  [ -s "$file" ] || { fail "$(basename "$file") is empty or missing"; return 1; }
  iconv -f CP866 -t UTF-8 "$file" >"$work/protocol.txt" || fail "$(basename "$file") is not CP866 text"
  local lines crlf
  lines=$(wc -l <"$file")
  crlf=$(grep -c $'\r$' "$file")
  [ "$lines" -gt 5 ] && [ "$lines" = "$crlf" ] || fail "$(basename "$file"): $crlf of $lines lines end in CR LF"
}

# A takeoff to the speeds, the keys one by one: runway 3000, clearway 400,
# everything else as offered. Each step waits with the command given
# (wait_for, the screen, by default; a terminal in another character set is
# waited for on the bytes the program wrote).
takeoff_to_speeds() {
  local wait=${1:-wait_for}
  send 1 Enter
  "$wait" "Курс взлета, град."
  send Enter 3000 Enter Enter 400 Enter Enter Enter Enter Enter
  "$wait" "Состояние ВПП"
  send Enter
  send Enter Enter Enter Enter
  "$wait" "Фактическая:"
  send Enter
  "$wait" "Повторение расчета - любая другая клавиша"
}

# Ends the test script with its verdict.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
