#!/usr/bin/env bash
# The job file: half a job typed with --job, the program killed with SIGKILL, and the
# next start on the same file shows every stored field. Then five passes give five
# history lines, as a table, as CSV (read back with Python's csv module) and as JSON (read
# back with its json module, and the same as the CSV), the first as found and the last as
# left.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"

# ---- Half a job, then SIGKILL ----------------------------------------------------------
e2e_start_job --job "$job"
[ -f "$job" ] || e2e_fail "--job did not create the file"
e2e_type "Acme Mill"; e2e_send Enter
e2e_type "J. Smith"; e2e_send Enter Enter Enter Enter Enter  # past the date to the criterion
e2e_wait_for "Grownth & Sag Known"
e2e_send Down Enter
e2e_wait_row 13 "Alignment Criteria     2"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_type "10"; e2e_send Down
e2e_type "8"; e2e_send Down
e2e_wait_row 21 "Front foot to rim, D2             8.00"
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_type "4"; e2e_send Enter
e2e_send F3
e2e_wait_for " Allowable Misalignment "
e2e_type "2"; e2e_send Enter
e2e_wait_row 7 "Off-Set Tolerance [mils]     2.00"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "
e2e_type "7"  # the field being typed when the program dies
e2e_wait_row 8 "Front Foot Vert Offset     7"
e2e_signal KILL
status=$(e2e_wait_exit)
[ "$status" = 137 ] || e2e_fail "SIGKILL: exit status $status"

e2e_start_job --job "$job"
e2e_wait_row 6 "Company             Acme Mill"
e2e_wait_row 7 "Engineer            J. Smith"
e2e_wait_row 13 "Alignment Criteria     2"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 20 "Coupling Span, D1                10.00"
e2e_wait_row 21 "Front foot to rim, D2             8.00"
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_row 7 "Bracket Sag [mils]         4"
e2e_send F3
e2e_wait_for " Allowable Misalignment "
e2e_wait_row 7 "Off-Set Tolerance [mils]     2.00"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"; e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status"
[ ! -e "$job-wal" ] || e2e_fail "the write-ahead log is still there after the end"
"$E2E_KORVA" --history "$job" >"$E2E_DIR/history" || e2e_fail "--history of a job with no pass failed"
grep -q "0 passes" "$E2E_DIR/history" || e2e_fail "a job with no pass: $(cat "$E2E_DIR/history")"

# ---- Five passes --------------------------------------------------------------------------
history="$E2E_DIR/five.korva"
print_start_example_job --job "$history" --printer "$E2E_DIR/report.prn"
print_and_return
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
e2e_send Space
for pass in 2 3 4 5; do
  e2e_wait_for " Project Information "
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_send Escape
  e2e_wait_for " Desired Indicator Readings "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
  if [ "$pass" = 5 ]; then  # the last pass as left: every reading 0
    for reading in 1 2 3 4 5 6 7 8; do e2e_send BSpace BSpace BSpace; e2e_type 0; e2e_send Enter; done
    e2e_wait_row 12 "│0    │Left |  STAT  | Right│0    │    │0    │Left |  MOVE  | Right│0    │"
  fi
  e2e_send Escape
  e2e_wait_for " Vertical Adjustments "
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_send Space
done
e2e_wait_for " Project Information "
# A second KORVA on the same file is refused while this one runs; the history can be read.
"$E2E_KORVA" --job "$history" 2>"$E2E_DIR/second" && e2e_fail "a second korva opened the job"
grep -qF "open in another KORVA" "$E2E_DIR/second" || e2e_fail "second korva: $(cat "$E2E_DIR/second")"
"$E2E_KORVA" --history "$history" >"$E2E_DIR/while-open" || e2e_fail "--history while the job is open failed"
grep -q "5 passes" "$E2E_DIR/while-open" || e2e_fail "--history while open: $(cat "$E2E_DIR/while-open")"
print_quit

"$E2E_KORVA" --history "$history" >"$E2E_DIR/table" 2>"$E2E_DIR/table.err" ||
  e2e_fail "--history failed: $(cat "$E2E_DIR/table.err")"
# Each pass's time in ISO 8601 with its offset from UTC.
lines=$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2} ' "$E2E_DIR/table")
[ "$lines" = 5 ] || e2e_fail "--history printed $lines pass lines: $(cat "$E2E_DIR/table")"
passes=$(grep -E '^[0-9]{4}-' "$E2E_DIR/table")
head -1 <<<"$passes" | grep -qE '9 +13 +-1 +-1 +6 +0.00020 +-1 +0.00000  NOT ACCEPTABLE  ACCEPTABLE +as found, printed$' ||
  e2e_fail "the first pass: $(head -1 <<<"$passes")"
tail -1 <<<"$passes" | grep -qE '  ACCEPTABLE +ACCEPTABLE +as left$' || e2e_fail "the last pass: $(tail -1 <<<"$passes")"
[ "$(grep -c 'as found\|as left' <<<"$passes")" = 2 ] || e2e_fail "more than two passes marked: $passes"

"$E2E_KORVA" --history "$history" --csv >"$E2E_DIR/history.csv" || e2e_fail "--history --csv failed"
python3 - "$E2E_DIR/history.csv" <<'PY' || e2e_fail "the CSV: $(cat "$E2E_DIR/history.csv")"
import csv, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.DictReader(f))
assert len(rows) == 5, len(rows)
assert [r["record"] for r in rows] == ["as found", "", "", "", "as left"], [r["record"] for r in rows]
first, last = rows[0], rows[-1]
# Exact values, which the screens round: 8.6 and 12.6 mils show as 9 and 13.
assert float(first["vertical_front_foot_move"]) == 8.6 and float(first["vertical_rear_foot_move"]) == 12.6, first
assert float(first["vertical_slope"]) == 0.0002, first
assert first["vertical_verdict"] == "NOT ACCEPTABLE" and first["horizontal_verdict"] == "ACCEPTABLE", first
assert first["company"] == "Acme Mill" and first["engineer"] == "J. Smith", first
assert first["prints"].endswith("report.prn printed"), first["prints"]
assert all(last[k] == "0" for k in ("vertical_front_foot_move", "horizontal_rear_foot_move", "vertical_slope")), last
assert last["vertical_verdict"] == last["horizontal_verdict"] == "ACCEPTABLE", last
assert all(r["offset_tolerance"] == "2" and r["angular_tolerance"] == "0.5" for r in rows)
assert rows[0]["recorded_at"] <= rows[-1]["recorded_at"]
assert first["vertical_front_foot_move_exact"] == "8.6" and first["vertical_front_foot_move_rational"] == "43/5", first
assert first["distance_unit"] == "in" and first["reading_unit"] == "mil", first
PY
"$E2E_KORVA" --history "$history" --json >"$E2E_DIR/history.json" || e2e_fail "--history --json failed"
python3 - "$E2E_DIR/history.json" "$E2E_DIR/history.csv" <<'PY' || e2e_fail "the JSON: $(cat "$E2E_DIR/history.json")"
import csv, json, sys
passes = json.load(open(sys.argv[1]))
with open(sys.argv[2], newline="") as f:
    reader = csv.reader(f)
    header = next(reader)
    rows = list(reader)
assert len(passes) == len(rows) == 5, (len(passes), len(rows))
for p, row in zip(passes, rows):
    assert list(p) == header, (list(p), header)
    for name, value, text in zip(header, p.values(), row):
        if isinstance(value, list):
            assert text == "; ".join(f"{n['printed_at']} {n['destination']} {n['outcome']}" for n in value), (name, text)
        elif isinstance(value, str):
            assert text == value or (text == "'" + value and value[0] in "=+-@"), (name, value, text)
        elif value is None:
            assert text == "", (name, text)
        else:
            assert float(text) == value, (name, value, text)
assert passes[0]["record"] == "as found" and passes[-1]["record"] == "as left"
# A script rebuilds every exact value from either export: the fraction the verdicts are
# decided on, the exact decimal where it ends, and the number beside them.
from fractions import Fraction
rationals = [name for name in header if name.endswith("_rational")]
assert len(rationals) >= 8, rationals
negative = 0
for p, row in zip(passes, rows):
    cells = dict(zip(header, row))
    for name in rationals:
        base = name[: -len("_rational")]
        exact = Fraction(cells[name])
        assert Fraction(p[name]) == exact, (name, p[name], cells[name])
        if not cells[base + "_exact"].endswith("..."):
            assert Fraction(cells[base + "_exact"]) == exact == Fraction(p[base + "_exact"]), (name, cells)
        assert abs(float(cells[base]) - float(exact)) <= 1e-12 * max(1, abs(exact)), (name, cells[base], exact)
        negative += exact < 0
assert negative > 0, "no negative exact value to read back"
# Times in ISO 8601 with the offset from UTC, in both exports.
import re
iso = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2}$")
for p, row in zip(passes, rows):
    cells = dict(zip(header, row))
    assert iso.match(p["recorded_at"]) and cells["recorded_at"] == p["recorded_at"], (p["recorded_at"], cells["recorded_at"])
    assert all(iso.match(n["printed_at"]) for n in p["prints"]), p["prints"]
assert passes[0]["vertical_front_foot_move"] == 8.6 and passes[0]["prints"][0]["fault_number"] == 0, passes[0]
PY
e2e_pass
