#!/usr/bin/env bash
# The stored pass is the printed page: on the vertical result screen F3 sets tolerances
# that make the pass ACCEPTABLE, a soft-foot check is typed, F7 prints into a plain file,
# then F2 clears the job for the next pass and F7 prints again. Both pages are the pass's
# as computed, with its new verdicts; `--print --pass 1` prints those bytes again, and
# --history gives the verdicts the page printed.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"
f7="$E2E_DIR/f7.prn"

print_start_example_job --job "$job" --printer "$f7"
e2e_wait_row 22 "NOT ACCEPTABLE"
e2e_send F3
e2e_wait_for " Allowable Misalignment "
e2e_type "50.00"; e2e_send Enter
e2e_type "9.00"; e2e_send Enter
e2e_wait_row 8 "Angular Tolerance [mil/in]   9.00"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "
e2e_wait_row 20 "ACCEPTABLE"
e2e_send F6
e2e_wait_for "Soft Foot Check"
e2e_send Enter
e2e_wait_for " Soft Foot Check "
e2e_type "3"; e2e_send Escape
e2e_wait_gone " Soft Foot Check "
print_and_return
e2e_send F2
print_and_return
print_quit

noterm() { env -u TERM -u DISPLAY "$E2E_KORVA" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"; }
noterm --print "$job" --pass 1 --printer "$E2E_DIR/again.prn" ||
  e2e_fail "--print --pass 1: $(cat "$E2E_DIR/err")"
cat "$E2E_DIR/again.prn" "$E2E_DIR/again.prn" >"$E2E_DIR/twice.prn"
cmp "$f7" "$E2E_DIR/twice.prn" || e2e_fail "--print --pass 1 is not the page F7 printed, twice"
grep -qa "Hub-to-Hub, D1:        10.00" "$f7" || e2e_fail "the page after F2 lost D1"
grep -qa "NOT ACCEPTABLE" "$f7" && e2e_fail "the page keeps a verdict of the old tolerances"

"$E2E_KORVA" --history "$job" >"$E2E_DIR/table" || e2e_fail "--history failed"
row=$(grep -E '^ *1 ' "$E2E_DIR/table" || grep -E '^[0-9]{4}-' "$E2E_DIR/table" | head -1)
case "$row" in
  *"NOT ACCEPTABLE"*) e2e_fail "--history: $row" ;;
  *ACCEPTABLE*ACCEPTABLE*) ;;
  *) e2e_fail "--history has no verdicts: $(cat "$E2E_DIR/table")" ;;
esac
e2e_pass
