#!/usr/bin/env bash
# "runway" and "metar" in the real program: the list named by --runways or
# found where it is looked for, on one thread and on several, and a list
# that cannot be used.
set -u
program=$1
data=$2     # the bundled data file
example=$3  # data/runways.example.toml
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*"; exit 1; }
export XDG_CONFIG_HOME="$dir/config" HOME="$dir/home"
cp "$data" kf86v.dat

sourced='{"task":"takeoff","runway":"ZZZZ 24L","metar":"METAR ZZZZ 251200Z 23006MPS 9999 M02/M05 Q1008 R24L/190050 NOSIG"}'
typed='{"task":"takeoff","runwayHeading":242,"runwayLength":3500,"stopwayLength":150,"clearwayLength":150,"runwaySlope":0.2,"obstaclePresent":1,"obstacleHeight":60,"obstacleDistance":7400,"windDirection":220,"windSpeed":6,"airTemperature":-2,"airfieldPressure":739,"runwayState":2,"precipitationDepth":0,"frictionCoefficient":0.5}'

# The list named, on one thread and on four: the same answer as typed out,
# then what was decoded.
for jobs in 1 4; do
  printf '%s\n%s\n' "$sourced" "$typed" | "$program" --jobs "$jobs" --runways "$example" >out; code=$?
  [ "$code" -eq 0 ] || fail "--runways, --jobs $jobs: exit code $code: $(cat out)"
  sed -n 1p out | sed 's/,"decoded":.*$/}/' | cmp -s - <(sed -n 2p out) ||
    fail "--jobs $jobs: by runway and report is not the typed request: $(sed -n 1p out)"
  sed -n 1p out | grep -q '"decoded":{"runway":{"airfield":"ZZZZ"' || fail "no decoded runway: $(sed -n 1p out)"
done

# Found in the configuration folder, then in the current directory first.
mkdir -p config/perfcalc && cp "$example" config/perfcalc/runways.toml
printf '%s\n' "$sourced" | "$program" >out; code=$?
[ "$code" -eq 0 ] || fail "list in \$XDG_CONFIG_HOME/perfcalc: exit code $code: $(cat out)"
printf '[[airfield]]\nicao = "ZZZZ"\n' >runways.toml
printf '%s\n' "$sourced" | "$program" >out; code=$?
[ "$code" -eq 1 ] || fail "a broken list here: exit code $code"
grep -q '"field":"runway"' out && grep -q 'runways.toml:1: airfield\[1\]' out || fail "broken list: $(cat out)"

# A list named that cannot be used ends the run before any answer.
"$program" --runways runways.toml </dev/null >out 2>err; code=$?
[ "$code" -eq 2 ] && [ ! -s out ] && grep -q '^perfcalc_batch: runways.toml:1: ' err ||
  fail "--runways with a broken list: exit code $code, $(cat err)"

# No list anywhere: the answer names the places looked in.
rm -rf runways.toml config
printf '%s\n' "$sourced" | "$program" >out; code=$?
[ "$code" -eq 1 ] && grep -q "no runway list: runways.toml was looked for in $dir/runways.toml and $dir/config/perfcalc/runways.toml" out ||
  fail "no list: exit code $code, $(cat out)"
echo "runway and report requests: ok"
