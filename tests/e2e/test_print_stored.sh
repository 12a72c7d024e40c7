#!/usr/bin/env bash
# korva --print: a job of three passes made in tmux (its company typed as "=Acme Mill", F7
# on pass 2 into a plain file), then, with no terminal at all, pass 2 printed to another
# plain file is byte for byte what F7 printed; the last pass printed to a PDF has the
# report, its graph and an "Alignment History" page with a row for each of the three
# passes; both prints are noted in the history. A print to /dev/full is error 27, exit
# status 3, and leaves the job file as it was; no such pass, a job without passes and a
# file that is no job are a line on standard error and exit status 2. The CSV keeps the
# company as text. F7 into a PDF on a fourth pass adds the history page with four rows.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"
f7="$E2E_DIR/f7.prn"

# One pass from the actual readings screen: STAT top typed as $1, then both result
# screens, F7 on the vertical one when $2 is "print".
pass() {
  e2e_wait_for " Actual Indicator Readings "
  e2e_send BSpace BSpace BSpace
  e2e_type "$1"
  e2e_send Escape
  e2e_wait_for " Vertical Adjustments "
  [ "${2:-}" = print ] && print_and_return
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_send Space
  e2e_wait_for " Project Information "
}
# From the project information screen to the actual readings of the next pass.
to_readings() {
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_send Escape
  e2e_wait_for " Desired Indicator Readings "
  e2e_send Escape
}

e2e_start_job --job "$job" --printer "$f7"
e2e_type "=Acme Mill"; e2e_send Enter
e2e_type "J. Smith"; e2e_send Enter Enter Enter Enter Enter
e2e_wait_for "Desired Readings Known"
e2e_send Enter
e2e_wait_row 13 "Alignment Criteria     1"
e2e_send Escape
e2e_enter_dimensions
e2e_wait_for " Desired Indicator Readings "
e2e_send Escape
e2e_type_actual_readings
e2e_enter_tolerances 2 .5
pass 0
to_readings
pass 1 print
to_readings
pass 2
print_quit
[ -s "$f7" ] || e2e_fail "F7 printed nothing"

# ---- Pass 2 again, without a terminal ------------------------------------------------------
noterm() { env -u TERM -u DISPLAY "$E2E_KORVA" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"; }
noterm --print "$job" --pass 2 --printer "$E2E_DIR/again.prn" ||
  e2e_fail "--print --pass 2: $(cat "$E2E_DIR/err")"
[ ! -s "$E2E_DIR/err" ] || e2e_fail "--print wrote to standard error: $(cat "$E2E_DIR/err")"
cmp "$f7" "$E2E_DIR/again.prn" || e2e_fail "--print --pass 2 is not the page F7 printed on pass 2"

# ---- The last pass into a PDF: report, graph, history -----------------------------------
noterm --print "$job" --printer "$E2E_DIR/report.pdf" || e2e_fail "--print to a PDF: $(cat "$E2E_DIR/err")"
pdfinfo "$E2E_DIR/report.pdf" | grep -q "^Pages: *3$" || e2e_fail "the PDF: $(pdfinfo "$E2E_DIR/report.pdf")"
pdftotext -layout -f 3 -l 3 "$E2E_DIR/report.pdf" "$E2E_DIR/history.txt"
grep -q "Alignment History" "$E2E_DIR/history.txt" || e2e_fail "page 3: $(cat "$E2E_DIR/history.txt")"
rows=$(grep -cE '^ *│? *[0-9]+ +[0-9]{4}-[0-9]{2}-[0-9]{2} +Vert ' "$E2E_DIR/history.txt" || true)
[ "$rows" = 3 ] || e2e_fail "the history page has $rows pass rows: $(cat "$E2E_DIR/history.txt")"
grep -q "as found" "$E2E_DIR/history.txt" && grep -q "as left" "$E2E_DIR/history.txt" ||
  e2e_fail "no as found or as left: $(cat "$E2E_DIR/history.txt")"
grep -q "Signed" "$E2E_DIR/history.txt" || e2e_fail "no signature line: $(cat "$E2E_DIR/history.txt")"
pdftotext -f 1 -l 1 "$E2E_DIR/report.pdf" - | grep -q "=Acme Mill" || e2e_fail "page 1 is not the report"

# ---- Both prints noted; the company stays text in the CSV --------------------------------
"$E2E_KORVA" --history "$job" >"$E2E_DIR/table" || e2e_fail "--history failed"
passes=$(grep -E '^[0-9]{4}-' "$E2E_DIR/table")
sed -n 2p <<<"$passes" | grep -qE 'printed, printed$' || e2e_fail "pass 2 notes: $(sed -n 2p <<<"$passes")"
sed -n 3p <<<"$passes" | grep -qE 'as left, printed$' || e2e_fail "pass 3 notes: $(sed -n 3p <<<"$passes")"
"$E2E_KORVA" --history "$job" --csv >"$E2E_DIR/history.csv" || e2e_fail "--csv failed"
python3 - "$E2E_DIR/history.csv" "$E2E_DIR/again.prn" "$E2E_DIR/report.pdf" <<'PY' || e2e_fail "the CSV: $(cat "$E2E_DIR/history.csv")"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="")))
assert [r["company"] for r in rows] == ["'=Acme Mill"] * 3, [r["company"] for r in rows]
assert rows[1]["prints"].count(" printed") == 2 and sys.argv[2] in rows[1]["prints"], rows[1]["prints"]
assert sys.argv[3] in rows[2]["prints"], rows[2]["prints"]
PY

# ---- A printer fault: error 27, exit status 3, the job file as it was ------------------------
before=$(sha256sum "$job")
status=0
noterm --print "$job" --printer /dev/full || status=$?
[ "$status" = 3 ] || e2e_fail "--print to /dev/full: status $status: $(cat "$E2E_DIR/err")"
grep -q "27" "$E2E_DIR/err" || e2e_fail "--print to /dev/full says: $(cat "$E2E_DIR/err")"
[ "$(wc -l <"$E2E_DIR/err")" = 1 ] || e2e_fail "more than one line: $(cat "$E2E_DIR/err")"
[ "$(sha256sum "$job")" = "$before" ] || e2e_fail "a failed print changed the job file"

# ---- Nothing to print: one line, exit status 2 ------------------------------------------------
e2e_start_job --job "$E2E_DIR/empty.korva"
print_quit
printf 'not a job\n' >"$E2E_DIR/bad.korva"
for args in "$job --pass 4" "$E2E_DIR/empty.korva" "$E2E_DIR/bad.korva" "$E2E_DIR/missing.korva"; do
  # shellcheck disable=SC2086
  status=0
  noterm --print $args --printer "$E2E_DIR/never.prn" || status=$?
  [ "$status" = 2 ] || e2e_fail "--print $args: status $status: $(cat "$E2E_DIR/err")"
  [ "$(wc -l <"$E2E_DIR/err")" = 1 ] || e2e_fail "--print $args: $(cat "$E2E_DIR/err")"
done
[ ! -e "$E2E_DIR/never.prn" ] || e2e_fail "a refused --print printed"
[ ! -e "$E2E_DIR/missing.korva" ] || e2e_fail "--print made the missing job file"

# ---- F7 into a PDF adds the history page too: a fourth pass, four rows -------------------------
e2e_start_job --job "$job" --printer "$E2E_DIR/f7.pdf"
to_readings
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for " Vertical Adjustments "
print_and_return
print_quit
pdfinfo "$E2E_DIR/f7.pdf" | grep -q "^Pages: *3$" || e2e_fail "F7's PDF: $(pdfinfo "$E2E_DIR/f7.pdf")"
pdftotext -layout -f 3 -l 3 "$E2E_DIR/f7.pdf" "$E2E_DIR/f7.txt"
rows=$(grep -cE '^ *│? *[0-9]+ +[0-9]{4}-[0-9]{2}-[0-9]{2} +Vert ' "$E2E_DIR/f7.txt" || true)
[ "$rows" = 4 ] || e2e_fail "F7's history page has $rows pass rows: $(cat "$E2E_DIR/f7.txt")"
e2e_pass
