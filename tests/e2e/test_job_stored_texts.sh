#!/usr/bin/env bash
# Texts read from a job file obey the rules of typed texts: an escape sequence stored in
# the company and a title longer than its field reach neither the screen, nor --history,
# nor the printed page as they were stored.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"
prn="$E2E_DIR/report.prn"
e2e_start_example_job --job "$job" --printer "$prn"
e2e_send Space
e2e_wait_for " Horizontal Adjustments "
print_quit
long=$(printf 'T%.0s' $(seq 40))
python3 - "$job" "$long" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for table in ("job_value", "pass_value"):
    db.execute("UPDATE " + table + " SET value = char(27) || ']2;owned' || char(7) || 'Acme' || char(27) || '[2J'"
               " WHERE name = 'company'")
    db.execute("UPDATE " + table + " SET value = ? WHERE name = 'projectTitle'", (sys.argv[2],))
db.commit()
PY

"$E2E_KORVA" --history "$job" >"$E2E_DIR/history" || e2e_fail "--history failed"
! grep -q $'\x1b' "$E2E_DIR/history" || e2e_fail "--history wrote an escape: $(cat -v "$E2E_DIR/history")"
grep -qF "Company: ]2;ownedAcme[2J" "$E2E_DIR/history" || e2e_fail "--history: $(cat -v "$E2E_DIR/history")"
grep -qF "Project: ${long:0:25}   " "$E2E_DIR/history" || e2e_fail "--history kept the long title"

rm -f "$prn"
e2e_start_job --job "$job" --printer "$prn"
e2e_wait_row 6 "║  Company             ]2;ownedAcme[2J     "
e2e_wait_row 8 "║  Project Title       ${long:0:25} "
e2e_row_has 8 "${long:0:26}" && e2e_fail "the screen shows the whole long title"
[ "$(e2e_flag pane_title)" != owned ] || e2e_fail "the stored escape set the pane's title"
e2e_send Escape; e2e_wait_for " Equipment Dimensions "
e2e_send Escape; e2e_wait_for " Desired Indicator Readings "
e2e_send Escape; e2e_wait_for " Actual Indicator Readings "
e2e_send Escape; e2e_wait_for " Vertical Adjustments "
print_and_return
print_quit
[ -s "$prn" ] || e2e_fail "nothing was printed"
grep -qaF "]2;ownedAcme[2J" "$prn" || e2e_fail "the page lacks the company"
! grep -qaF $'\x1b]2;' "$prn" || e2e_fail "the page has the stored escape sequence"
! grep -qaF $'\x07' "$prn" || e2e_fail "the page has the stored bell"
! grep -qaF "${long:0:26}" "$prn" || e2e_fail "the page has the whole long title"

# --history --json is valid UTF-8 whatever the file holds in the times and print notes the
# program wrote there: a byte that is not UTF-8 as its code page 437 character, C1
# characters escaped, a huge value cut.
python3 - "$job" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE pass SET recorded_at = CAST(X'323032372D30312D3033949B' AS TEXT) || char(155) || char(133) || 'x'")
db.execute("UPDATE print_note SET destination = ? || char(155) || char(133)", ("|lp\u00e9" + "D" * 10_000_000,))
db.commit()
PY
"$E2E_KORVA" --history "$job" --json >"$E2E_DIR/history.json" || e2e_fail "--history --json failed"
python3 - "$E2E_DIR/history.json" <<'PY' || e2e_fail "--history --json is not clean UTF-8 JSON"
import json, sys
raw = open(sys.argv[1], "rb").read()
text = raw.decode("utf-8")  # strict: raises on any byte that is not UTF-8
assert len(raw) < 100_000, len(raw)
assert not any(0x80 <= ord(c) <= 0x9F or ord(c) < 0x20 and c != "\n" for c in text), "a raw control character"
passes = json.loads(text)
assert passes[0]["recorded_at"].startswith("2027-01-03\u00f6\u00a2x"), passes[0]["recorded_at"]
destination = [n for p in passes for n in p["prints"]][0]["destination"]
assert destination.startswith("|lp\u00e9DDD") and len(destination) <= 256, (destination[:20], len(destination))
PY
e2e_pass
