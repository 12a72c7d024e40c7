#!/usr/bin/env bash
# F6 TOOLS on the real terminal: the menu over the actual readings screen, the soft-foot
# check (3 mils at the rear left foot is a soft foot) and the tolerances of 1800 RPM, which
# make the example job's vertical plane NOT ACCEPTABLE and its horizontal one ACCEPTABLE.
# The soft foot then shows in the PDF's graph page, survives a SIGKILL with --job, and is
# in --history. Each tool gives back the screen it was opened over, colours included.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"
pdf="$E2E_DIR/report.pdf"

e2e_start_job --job "$job" --printer "$pdf"
e2e_enter_project_info 1
e2e_enter_dimensions
e2e_wait_for " Desired Indicator Readings "
e2e_send Escape
e2e_type_actual_readings
e2e_expect_row 25 "1 HELP  2 CLR   3 TOL   4 VOSK  5 CALC  6 TOOLS 7       8       9       0 QUIT"

# ---- The menu ---------------------------------------------------------------------------
e2e_wait_idle; before=$(e2e_settled)
e2e_send F6
e2e_wait_for "Tools"
e2e_row_has 9 "╔════════════Tools═══════════╗" || e2e_fail "menu: $(e2e_row 9)"
e2e_row_has 10 "║   Soft Foot Check          ║" || e2e_fail "menu: $(e2e_row 10)"
e2e_row_has 11 "║   Tolerances by Speed      ║" || e2e_fail "menu: $(e2e_row 11)"
e2e_send Escape
e2e_poll 10 "the readings screen back as it was after the menu" e2e_screen_is "$before"

# ---- Soft foot -------------------------------------------------------------------------
e2e_send F6
e2e_wait_for "Soft Foot Check"
e2e_send Enter
e2e_wait_for " Soft Foot Check "
for reading in 0.5 2 3 2.01; do                    # front left, front right, rear left, rear right
  e2e_type "$reading"
  e2e_send Enter
done
e2e_wait_for "Worst foot: Rear Left, 3.00 mils"
e2e_row_has 10 "Front Right [mils]  2       OK" || e2e_fail "2 mils is not a sound foot: $(e2e_row 10)"
e2e_row_has 11 "Rear Left   [mils]  3       SOFT FOOT: shim 3.00 mils" || e2e_fail "rear left: $(e2e_row 11)"
e2e_row_has 12 "Rear Right  [mils]  2.01    SOFT FOOT: shim 2.01 mils" || e2e_fail "rear right: $(e2e_row 12)"
e2e_send F1
e2e_wait_for " Soft Foot Check Help "
e2e_send Enter
e2e_wait_gone " Soft Foot Check Help "
e2e_send Escape
e2e_poll 10 "the readings screen back as it was after the soft-foot check" e2e_screen_is "$before"

# ---- Tolerances by speed: 1800 RPM, the acceptable figures ------------------------------
e2e_send F6
e2e_wait_for "Tolerances by Speed"
e2e_send Down Enter
e2e_wait_for " Tolerances by Speed "
e2e_type "1800"
e2e_send Enter
e2e_wait_for "Suggested tolerances of the 1800 RPM row:"
e2e_wait_for "Acceptable Figures"
e2e_send Enter
e2e_wait_for "Set to the acceptable figures: 3.00 mils, 0.50 mil/in."
e2e_send Escape
e2e_poll 10 "the readings screen back as it was after the tolerances" e2e_screen_is "$before"
e2e_send F3
e2e_wait_for " Allowable Misalignment "
e2e_wait_row 7 "Off-Set Tolerance [mils]     3.00"
e2e_wait_row 8 "Angular Tolerance [mil/in]   0.50"
e2e_send Escape
e2e_wait_gone " Allowable Misalignment "

# ---- The verdicts, and the PDF's graph page --------------------------------------------
e2e_send Escape
e2e_wait_for " Vertical Adjustments "
e2e_row_has 22 "NOT ACCEPTABLE" || e2e_fail "vertical: $(e2e_row 22)"
e2e_wait_idle; before=$(e2e_settled)
e2e_send F6 Escape
e2e_poll 10 "the vertical results back as they were after the menu" e2e_screen_is "$before"
print_and_return
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
e2e_row_has 20 "ACCEPTABLE" || e2e_fail "horizontal: $(e2e_row 20)"
e2e_poll 10 "a two-page PDF" sh -c "pdfinfo '$pdf' 2>/dev/null | grep -q '^Pages: *2$'"
pdftotext -layout -f 2 -l 2 "$pdf" "$E2E_DIR/graph.txt"
grep -q "Running speed: 1800 RPM" "$E2E_DIR/graph.txt" || e2e_fail "no running speed on the graph page"
grep -q "Tolerances: 1800 RPM row, short flexible coupling, acceptable figures" "$E2E_DIR/graph.txt" ||
  e2e_fail "the graph page names no speed table row"
grep -Eq "Verdict +OK +OK +SOFT FOOT +SOFT FOOT" "$E2E_DIR/graph.txt" || e2e_fail "no soft-foot verdicts on the graph page"
grep -Eq "Shim +3\.00 +2\.01" "$E2E_DIR/graph.txt" || e2e_fail "no shims on the graph page"
grep -q "Worst foot: Rear Left, 3.00 mils" "$E2E_DIR/graph.txt" || e2e_fail "no worst foot on the graph page"

# ---- Kept through a SIGKILL, and in the history ----------------------------------------
e2e_signal KILL
status=$(e2e_wait_exit)
[ "$status" = 137 ] || e2e_fail "SIGKILL: exit status $status"
"$E2E_KORVA" --history "$job" >"$E2E_DIR/history.txt"
grep -q "    soft foot \[mils\]: Front Left 0.5, Front Right 2, Rear Left 3 SOFT FOOT (shim 3.00), Rear Right 2.01 SOFT FOOT (shim 2.01); worst Rear Left" \
  "$E2E_DIR/history.txt" || e2e_fail "no soft foot in --history: $(cat "$E2E_DIR/history.txt")"
grep -q "^    tolerances: 1800 RPM row, short flexible coupling, acceptable figures$" "$E2E_DIR/history.txt" ||
  e2e_fail "no tolerance source in --history: $(cat "$E2E_DIR/history.txt")"

e2e_start_job --job "$job"
e2e_send F6 Enter
e2e_wait_for " Soft Foot Check "
e2e_wait_for "Worst foot: Rear Left, 3.00 mils"
e2e_send Escape
e2e_send F6 Down Enter
e2e_wait_for " Tolerances by Speed "
e2e_wait_for "Running Speed [RPM]  1800"
e2e_send Escape
e2e_wait_gone " Tolerances by Speed "
print_quit
e2e_pass
