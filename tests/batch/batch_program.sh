#!/usr/bin/env bash
# The program as scripts run it: standard input or files in order, blank
# lines skipped, the exit statuses (0 all computed, 1 a bad line, 2 a file
# that cannot be read or a bad option, 3 a data file that cannot be used, 4
# answers that cannot be written), --help and --version.
set -u
program=$1
data=$2  # the bundled data file
docs=$3  # docs/batch.md
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*"; exit 1; }
# No data file in the user's data folder either.
export XDG_DATA_HOME="$dir/xdg"

# No data file here: every request is answered with fatal 2, and the status
# says so.
printf '{"task":"noise"}\n\n{"task":"landing"}\r\n' >a.jsonl
printf '{"task":"takeoff"}\n' >b.jsonl
"$program" a.jsonl b.jsonl >out 2>err; code=$?
[ "$code" -eq 3 ] || fail "missing data file: exit code $code, expected 3"
[ ! -s err ] || fail "missing data file: something on standard error: $(cat err)"
[ "$(wc -l <out)" -eq 3 ] || fail "three requests, $(wc -l <out) answers: $(cat out)"
sed -n 1p out | grep -q '^{"task":"noise","fatal":2,' || fail "first answer: $(sed -n 1p out)"
sed -n 2p out | grep -q '^{"task":"landing","fatal":2,' || fail "second answer: $(sed -n 2p out)"
sed -n 3p out | grep -q '^{"task":"takeoff","fatal":2,' || fail "third answer: $(sed -n 3p out)"

# With the data file every request is computed: 0, also for a failed
# calculation (an obstacle too close to the start point).
cp "$data" kf86v.dat
too_close='{"task":"takeoff","obstaclePresent":1,"obstacleHeight":100,"obstacleDistance":2700}'
printf '{"task":"takeoff"}\n{"task":"landing"}\n%s\n' "$too_close" >good.jsonl
"$program" good.jsonl >out 2>err; code=$?
[ "$code" -eq 0 ] && [ ! -s err ] || fail "computed requests: exit code $code, $(cat err)"
[ "$(grep -c '"calcError":0' out)" -eq 2 ] && sed -n 3p out | grep -q '"calcError":12' ||
  fail "computed requests: $(cat out)"

# Conditions the input screens refuse: an error naming the field, status 1.
printf '%s\n' '{"task":"takeoff","airTemperature":60}' '{"task":"landing","actualLandingMass":50}' \
  '{"task":"noise","receiverDistance":1000}' '{"task":"takeoff"}' >envelope.jsonl
"$program" envelope.jsonl >out 2>err; code=$?
[ "$code" -eq 1 ] || fail "outside the envelope: exit code $code, expected 1"
sed -n 1p out | grep -q '"field":"airTemperature"' || fail "too warm: $(sed -n 1p out)"
sed -n 2p out | grep -q '"field":"actualLandingMass"' || fail "landing mass: $(sed -n 2p out)"
sed -n 3p out | grep -q '"field":"receiverDistance"' || fail "receiver: $(sed -n 3p out)"
sed -n 4p out | grep -q '"calcError":0' || fail "inside: $(sed -n 4p out)"

# A bad line is answered and the run goes on; the exit status tells, and a
# fatal answer outweighs it.
printf '{"task":"noise"}\n{"task":"glide"}\nnot json\n{"task":"noise"}\n' | "$program" >out 2>err; code=$?
[ "$code" -eq 1 ] || fail "bad lines: exit code $code, expected 1"
[ "$(wc -l <out)" -eq 4 ] || fail "bad lines: $(wc -l <out) answers, expected 4"
sed -n 2p out | grep -q '^{"error":"line 2: field \\"task\\"' || fail "bad task: $(sed -n 2p out)"
sed -n 3p out | grep -q '^{"error":"line 3: not valid JSON' || fail "not JSON: $(sed -n 3p out)"
sed -n 4p out | grep -q '"calcError":0' || fail "the line after the bad ones: $(sed -n 4p out)"
printf '{"task":"glide"}\n{"task":"noise","dataFile":"none.dat"}\n' | "$program" >out 2>err; code=$?
[ "$code" -eq 3 ] || fail "a bad line and a fatal answer: exit code $code, expected 3"

# The id comes back first, as written, on computed, fatal and error lines.
printf '%s\n' '{"id":{"batch":"b7","n":[1,2]},"task":"noise"}' '{"task":"noise","id":"r2","dataFile":"none.dat"}' \
  '{"id":3,"task":"noise","flapAngle":"x"}' | "$program" >out 2>err
sed -n 1p out | grep -q '^{"id":{"batch":"b7","n":\[1,2\]},"task":"noise","calcError":0,' || fail "id object: $(sed -n 1p out)"
sed -n 2p out | grep -q '^{"id":"r2","task":"noise","fatal":2,' || fail "id string: $(sed -n 2p out)"
sed -n 3p out | grep -q '^{"id":3,"error":"line 3: field' || fail "id on an error line: $(sed -n 3p out)"

# A byte-order mark before a line is skipped, the id found after it; an id
# that is not a JSON value of its own is not handed back.
printf '\xef\xbb\xbf{"runwayLength":3000,"id":"req-17","task":"noise"}\n\xef\xbb\xbf\n{"id":007,"task":"noise"}\n' |
  "$program" >out 2>err
[ "$(wc -l <out)" -eq 2 ] || fail "byte-order marks: $(cat out)"
sed -n 1p out | grep -q '^{"id":"req-17","task":"noise","calcError":0,' || fail "id after a byte-order mark: $(sed -n 1p out)"
sed -n 2p out | grep -q '^{"error":"line 3: not valid JSON' || fail "id 007: $(sed -n 2p out)"
# A control character of an argument or a file name is escaped on standard error.
"$program" "$(printf 'no\033[31mfile')" >out 2>err
grep -q 'cannot open no\\u001b\[31mfile' err && ! grep -q "$(printf '\033')" err || fail "escape on stderr: $(cat -v err)"

# Two and three marks, as files joined together give: skipped alike, the
# id found after them, and the lines after them answered.
printf '\xef\xbb\xbf\xef\xbb\xbf{"task":"noise","id":"r1"}\n\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbf{"id":2,"task":"noise"}\n{"id":3,"task":"noise"}\n' |
  "$program" >out 2>err; code=$?
[ "$code" -eq 0 ] && [ "$(wc -l <out)" -eq 3 ] || fail "marks repeated: exit code $code, $(cat out err)"
for n in 1 2 3; do
  sed -n ${n}p out | grep -q '^{"id":\("r1"\|2\|3\),"task":"noise","calcError":0,' || fail "marks repeated, line $n: $(sed -n ${n}p out)"
done

# A line longer than 1 MiB is answered with an error (its id when the start
# holds it) and the run goes on; a 64 MiB line does not take the memory a
# copy of it would.
{ printf '{"id":"big","task":"noise","x":"'; head -c 2097152 /dev/zero | tr '\0' x; printf '"}\n{"id":2,"task":"noise"}\n'; } |
  "$program" >out 2>err; code=$?
[ "$code" -eq 1 ] && [ "$(wc -l <out)" -eq 2 ] || fail "a 2 MiB line: exit code $code, $(cut -c1-200 out)"
sed -n 1p out | grep -qx '{"id":"big","error":"line 1: line too long (more than 1048576 bytes)","line":1}' ||
  fail "a 2 MiB line: $(sed -n 1p out | cut -c1-200)"
sed -n 2p out | grep -q '^{"id":2,"task":"noise","calcError":0,' || fail "after a 2 MiB line: $(sed -n 2p out | cut -c1-200)"
# (Not with the sanitizers, which reserve more address space than that.)
if (ulimit -v 150000; "$program" --version) >/dev/null 2>&1; then
  (
    ulimit -v 150000
    { printf '{"id":7,"task":"noise","x":"'; head -c 67108864 /dev/zero | tr '\0' x; printf '"}\n'; } | "$program" --jobs 1 >out 2>err
  ) || true
  grep -q '^{"id":7,"error":"line 1: line too long' out || fail "a 64 MiB line in 150 MB: $(cut -c1-200 out) $(cut -c1-200 err)"
fi

# A FIFO named as FILE is read from its one opening: nothing its writer
# wrote is lost, and the run does not wait for a second writer.
mkfifo fifo.jsonl
printf '{"task":"noise","id":"f1"}\n' >fifo.jsonl &
timeout 10 "$program" fifo.jsonl >out 2>err; code=$?
wait
[ "$code" -eq 0 ] && grep -q '^{"id":"f1","task":"noise","calcError":0' out || fail "a FIFO as FILE: exit code $code, $(cat out err)"
rm fifo.jsonl

# Answers that cannot be written end the run with 4: a file size limit
# (the write fails, the program is not killed) with a message, a pipe whose
# reader has gone quietly.
yes '{"task":"noise"}' | head -n 50000 >many.jsonl
(ulimit -f 1; "$program" many.jsonl >limited 2>err); code=$?
[ "$code" -eq 4 ] && grep -q 'cannot write the answers.*File too large' err || fail "ulimit -f 1: exit code $code, $(cat err)"
"$program" many.jsonl 2>err | head -c 100 >/dev/null; code=${PIPESTATUS[0]}
[ "$code" -eq 4 ] && [ ! -s err ] || fail "a closed pipe: exit code $code, $(cat err)"

# --no-protocol leaves the protocol out of every answer unless a request asks
# for it; the results stay as they are.
printf '{"task":"takeoff"}\n{"task":"takeoff","protocol":true}\n' >p.jsonl
"$program" p.jsonl >with; "$program" --no-protocol p.jsonl >without; code=$?
[ "$code" -eq 0 ] || fail "--no-protocol: exit code $code"
sed -n 1p without | grep -q '"protocol"' && fail "--no-protocol: $(sed -n 1p without)"
sed -n 1p with | sed 's/,"protocol":.*/}/' | cmp -s - <(sed -n 1p without) || fail "--no-protocol changed the results"
sed -n 2p without | grep -q '"protocol":\[" ' || fail "--no-protocol and a request asking: $(sed -n 2p without)"

# --help and the documentation name every field an answer can carry.
printf '%s\n' '{"id":1,"task":"takeoff","obstaclePresent":1}' '{"task":"landing"}' '{"task":"noise"}' \
  '{"task":"noiseLimit"}' "$too_close" '{"task":"noise","dataFile":"none.dat"}' \
  '{"task":"noise","zeta":1}' | "$program" --no-protocol >out
printf '{"task":"noise","flapAngle":28}\n' | "$program" >>out
"$program" --help >help
keys=$(grep -o '"[A-Za-z0-9]*":' out | tr -d '":' | sort -u)
[ "$(echo "$keys" | wc -l)" -ge 30 ] || fail "too few answer fields seen: $keys"
for key in $keys; do
  grep -qw -- "$key" help || fail "--help does not name the answer field $key"
  grep -q -- "\`$key\`" "$docs" || fail "docs/batch.md does not name the answer field $key"
done
# --help and the documentation list the same envelope, line for line.
sed -n '/^Conditions accepted/,/^$/p' help | sed '1,2d;/^$/d' >envelope
[ "$(wc -l <envelope)" -ge 30 ] || fail "--help lists too few envelope lines: $(cat envelope)"
while IFS= read -r line; do
  grep -qxF -- "    $line" "$docs" || fail "docs/batch.md lacks the envelope line: $line"
done <envelope
# The initial values --help shows are those of the documentation's table.
sed -n '/^Request fields/,/^Flags take/p' help | grep -o '[A-Za-z]* \[[^]]*\]' >initials
[ "$(wc -l <initials)" -ge 25 ] || fail "--help shows too few initial values: $(cat initials)"
while read -r name value; do
  value=${value#[}; value=${value%]}
  grep -qF -- "| $name | $value |" "$docs" || fail "docs/batch.md does not give $name the initial value $value"
done <initials
for text in 'ограничена по градиенту набора' 'ограничена по путевой скорости' 'по параметру "D"' 'по параметру "R"' \
  'Мала располагаемая длина ВПП' 'Недопустимое состояние ВПП'; do
  grep -qF -- "$text" help && grep -qF -- "$text" "$docs" || fail "--help or docs/batch.md lack: $text"
done

# Answers that cannot be written: one line on standard error, status 4, also
# for a single short answer and for --help.
for input in good.jsonl a.jsonl; do
  "$program" "$input" >/dev/full 2>err; code=$?
  [ "$code" -eq 4 ] || fail "$input to /dev/full: exit code $code, expected 4"
  [ "$(wc -l <err)" -eq 1 ] && grep -q 'cannot write' err || fail "$input to /dev/full: $(cat err)"
done
"$program" --help >/dev/full 2>err; code=$?
[ "$code" -eq 4 ] && grep -q 'cannot write' err || fail "--help to /dev/full: exit code $code, $(cat err)"
rm kf86v.dat

# A NUL in a line makes it a bad line, named by its number.
printf '\n{"task":"noise"}\0junk\n' | "$program" >out 2>err; code=$?
[ "$code" -eq 1 ] || fail "a NUL: exit code $code, expected 1"
grep -q '^{"error":"line 2: not valid JSON (a NUL character at column 17)"' out || fail "a NUL: $(cat out)"

# Errors in a named file name the file.
printf '\n{"task":"noise","noiseLevel":90}\n' >c.jsonl
"$program" c.jsonl >out 2>&1
grep -qx '{"error":"c.jsonl line 2: unknown field \\"noiseLevel\\"","line":2,"input":"c.jsonl","field":"noiseLevel"}' out ||
  fail "error in a file: $(cat out)"

# A file that cannot be read: a message, exit code 2, nothing answered.
"$program" a.jsonl missing.jsonl >out 2>err; code=$?
[ "$code" -eq 2 ] || fail "missing file: exit code $code, expected 2"
[ ! -s out ] || fail "missing file: answers were written: $(cat out)"
grep -q 'missing.jsonl' err || fail "missing file: the message does not name it: $(cat err)"
"$program" . >out 2>err; code=$?
[ "$code" -eq 2 ] || fail "a directory: exit code $code, expected 2"
"$program" --frobnicate >out 2>err; code=$?
[ "$code" -eq 2 ] || fail "unknown option: exit code $code, expected 2"
for jobs in 0 x 1000; do
  "$program" --jobs "$jobs" a.jsonl >out 2>err; code=$?
  [ "$code" -eq 2 ] && [ ! -s out ] || fail "--jobs $jobs: exit code $code"
done
"$program" --jobs=1 a.jsonl b.jsonl >one; "$program" --jobs 3 a.jsonl b.jsonl >three; cmp -s one three ||
  fail "answers differ with the number of threads"

"$program" --help >out; code=$?
[ "$code" -eq 0 ] && grep -q 'JSON Lines' out && grep -q 'noiseLimit' out || fail "--help"
"$program" --version | grep -Eq '^perfcalc_batch [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version: $("$program" --version)"
# "-" names standard input among the files.
printf '{"task":"noise"}\n' | "$program" - b.jsonl >out; code=$?
[ "$code" -eq 3 ] && [ "$(wc -l <out)" -eq 2 ] || fail "standard input and a file: $(cat out)"

# An answer comes as soon as its request is in, before the input ends.
mkfifo requests
"$program" <requests >answers &
pid=$!
exec 3>requests
printf '{"task":"noise"}\n' >&3
early=no
for _ in $(seq 50); do
  if [ -s answers ]; then early=yes; break; fi
  sleep 0.1
done
exec 3>&-
wait "$pid"
[ "$early" = yes ] || fail "the answer waited for the end of the input"
echo "batch program: ok"
