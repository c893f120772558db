#!/usr/bin/env bash
# The manual pages against the programs: lint clean, every option they name
# is one the program's --help names and the other way round, every request
# field perfcalc_batch(1) names is one the program takes, every field of
# docs/batch.md's request tables is in the page, and the page and
# docs/batch.md list the envelope as --help does.
set -u
man=$1 perfcalc=$2 perfcalc_wc=$3 batch=$4 docs=$5
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

for page in "$man"/*.1; do
  groff -k -ww -man -Tutf8 -z -I "$dir" "$page" >"$dir/lint" 2>&1
  # perfcalc_wc.1 is a .so page; its target is linted itself.
  grep -v "can't open 'man1/" "$dir/lint" >"$dir/lint.rest"
  [ ! -s "$dir/lint.rest" ] || fail "groff warns on $(basename "$page"): $(cat "$dir/lint.rest")"
  if command -v mandoc >/dev/null; then
    mandoc -T lint -W warning "$page" >"$dir/lint" 2>&1 || fail "mandoc warns on $(basename "$page"): $(cat "$dir/lint")"
  fi
done
grep -qx '.so man1/perfcalc.1' "$man/perfcalc_wc.1" || fail "perfcalc_wc.1 does not point to perfcalc.1"

options_of_page() { grep -oE '\\-\\-[a-z]([a-z]|\\-)*' "$1" | sed 's/\\-/-/g' | sort -u; }
options_of_help() { "$1" --help | grep -o -- '--[a-z][a-z-]*' | sort -u; }
check_options() {  # page, program
  local page=$1 program=$2
  [ "$(options_of_page "$page")" = "$(options_of_help "$program")" ] ||
    fail "$(basename "$page") and $(basename "$program") --help name different options:"$'\n'"$(diff <(options_of_page "$page") <(options_of_help "$program"))"
}
check_options "$man/perfcalc.1" "$perfcalc"
check_options "$man/perfcalc.1" "$perfcalc_wc"
# "--" ends the options; --help shows it only in its usage line.
grep -v '^\.B \\-\\-$' "$man/perfcalc_batch.1" >"$dir/perfcalc_batch.1"
check_options "$dir/perfcalc_batch.1" "$batch"

# The request fields: the bold words of the .TP headings under REQUESTS
# (Tables included), up to ANSWERS.
page_fields=$(awk '/^\.SH REQUESTS/{on=1} /^\.SH ANSWERS/{on=0} on && prev==".TP" {print} {prev=$0}' \
  "$man/perfcalc_batch.1" | while read -r macro rest; do
    eval "set -- $rest"
    case $macro in
      .B) echo "$1" ;;
      .BR) while [ $# -gt 0 ]; do echo "$1"; shift 2 || break; done ;;
    esac
  done | tr -d ',' | sort -u)
[ "$(echo "$page_fields" | wc -l)" -ge 35 ] || fail "too few request fields found in the page: $page_fields"
for field in $page_fields; do
  answer=$(printf '{"task":"takeoff","%s":null}\n' "$field" | "$batch" --no-protocol)
  case $answer in *"unknown field"*) fail "perfcalc_batch(1) names $field, which the program does not take" ;; esac
done
# The request tables of docs/batch.md: those headed "| field | initial |".
docs_fields=$(awk '/^\| field \| initial /{on=1; next} !/^\|/{on=0} on' "$docs" | cut -d'|' -f2 | tr ',' '\n' |
  tr -d ' ' | grep -v '^-*$' | sort -u)
[ "$(echo "$docs_fields" | wc -l)" -ge 35 ] || fail "too few request fields found in $docs: $docs_fields"
for field in $docs_fields; do
  echo "$page_fields" | grep -qx -- "$field" || fail "perfcalc_batch(1) does not name the request field $field"
done
# The envelope: every line --help lists under "Conditions accepted" is in
# perfcalc_batch(1) and in docs/batch.md, in the same order; and neither
# says that no range check is made.
envelope=$("$batch" --help | awk '/^Conditions accepted/{on=1; getline; next} on && /^  /{print substr($0, 3); next} on{exit}')
[ "$(echo "$envelope" | wc -l)" -ge 30 ] || fail "too few envelope lines in --help: $envelope"
page_envelope=$(awk '/^\.EX/{on=1; next} /^\.EE/{on=0} on' "$man/perfcalc_batch.1" | sed 's/\\-/-/g; s/\\e/\\/g')
docs_envelope=$(sed -n 's/^      //p' "$docs")
echo "$page_envelope" | grep -qxF -- "$(echo "$envelope" | head -1)" || fail "perfcalc_batch(1) lacks the envelope"
[ "$(echo "$page_envelope" | grep -xF -- "$envelope")" = "$envelope" ] ||
  fail "perfcalc_batch(1) and --help list different envelopes:"$'\n'"$(diff <(echo "$envelope") <(echo "$page_envelope"))"
[ "$(echo "$docs_envelope" | grep -xF -- "$envelope")" = "$envelope" ] ||
  fail "docs/batch.md and --help list different envelopes:"$'\n'"$(diff <(echo "$envelope") <(echo "$docs_envelope"))"
for text in "$man/perfcalc_batch.1" "$docs"; do
  grep -qiE 'no (input-screen )?range check|not given here' "$text" && fail "$(basename "$text") says no range check is made"
done
"$batch" --help | grep -qiE 'no (input-screen )?range check|not given here' && fail "--help says no range check is made"
echo "manual pages: ok"
