#!/usr/bin/env bash
# The print window says where a print goes: with no printer set up (no /dev/lp0, no CUPS
# default) F7 and --print say so and how to name one (--print exits 3, and nothing is
# noted); a print to a file or a PDF ends with the window's last line naming it; only a
# printer of forms is asked to be set to the top of the form.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

[ -c /dev/lp0 ] && { e2e_log "SKIP: this machine has a printer at /dev/lp0"; e2e_pass; exit 0; }
# A CUPS that is not there has no default destination.
no_cups=(-u PRINTER -u LPDEST CUPS_SERVER="$E2E_DIR/no-cups.sock" HOME="$E2E_DIR")
job="$E2E_DIR/pump7.korva"

# ---- F7 with no printer set up -------------------------------------------------------
E2E_ENV=("${no_cups[@]}")
print_start_example_job --job "$job"
before=$(e2e_screen -e)
e2e_send F7
e2e_wait_for "no printer is set up:"
e2e_row_has 8 "use --printer DEST" || e2e_fail "the window does not say how: $(e2e_screen)"
e2e_screen_lacks "Continue with printing" || e2e_fail "the window asks to print to nothing"
e2e_send Space
e2e_wait_gone "[ PRINT WINDOW ]"
e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
e2e_send Space
e2e_wait_for " Horizontal Adjustments "
print_quit

# ---- --print with no printer set up ----------------------------------------------------
cp "$job" "$E2E_DIR/before.korva"
status=0
env "${no_cups[@]}" "$E2E_KORVA" --print "$job" 2>"$E2E_DIR/print.err" || status=$?
[ "$status" = 3 ] || e2e_fail "--print with no printer ended with $status: $(cat "$E2E_DIR/print.err")"
[ "$(cat "$E2E_DIR/print.err")" = "korva: pass 1 of $job not printed: no printer is set up: use --printer DEST" ] ||
  e2e_fail "--print with no printer said: $(cat "$E2E_DIR/print.err")"
cmp -s "$job" "$E2E_DIR/before.korva" || e2e_fail "--print with no printer changed the job file"

# ---- A file: no top of form, and the last line names it ------------------------------------
E2E_ENV=()
prn="$E2E_DIR/report.prn"
print_start_example_job --printer "$prn"
e2e_send F7
e2e_wait_for "Continue with printing (Y/N)  ? "
e2e_screen_lacks "top of the" || e2e_fail "a file is to be set to the top of the form: $(e2e_screen)"
e2e_type "y"
e2e_send Enter
e2e_wait_for "PRINTED"
shown="to $prn"
[ "${#shown}" -le 38 ] || shown="to ...${shown: -32}"
e2e_row_has 13 "$shown" || e2e_fail "the window's last line does not name the file: $(e2e_screen)"
e2e_wait_gone "[ PRINT WINDOW ]"
[ -s "$prn" ] || e2e_fail "nothing was printed to the file"
print_quit

# ---- A printer of forms (a character device) keeps the whole advice --------------------
print_start_example_job --printer /dev/null
e2e_send F7
e2e_wait_for "Continue with printing (Y/N)  ? "
e2e_row_has 8 "has been set to the top of the" || e2e_fail "a device lacks the top-of-form advice: $(e2e_screen)"
e2e_row_has 9 "form." || e2e_fail "a device lacks the top-of-form advice: $(e2e_screen)"
e2e_send Enter
e2e_wait_gone "[ PRINT WINDOW ]"
print_quit
e2e_pass
