#!/usr/bin/env bash
# The workshop tools on the real terminal, in a growth-and-sag job kept with --job: the
# thermal growth of a hot pump (the three check figures, then +14.16 set at both feet), a
# STAT left reading that cannot be read filled from the other three (10), a soft foot
# checked as found and again as corrected, and a spacer coupling at 1800 RPM. All of it
# on the PDF's graph page, through a SIGKILL, in --history and back in the windows.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

job="$E2E_DIR/pump7.korva"
pdf="$E2E_DIR/report.pdf"

# tool N: the Nth item of the tools menu.
tool() {
  e2e_send F6
  e2e_wait_for "Tools"
  local i
  for ((i = 1; i < $1; i++)); do e2e_send Down; done
  e2e_send Enter
}
# blank N: N backspaces, to empty a field that holds a text.
blank() { local i; for ((i = 0; i < $1; i++)); do e2e_send BSpace; done; }

e2e_start_job --job "$job" --printer "$pdf"
e2e_enter_project_info 2
e2e_enter_dimensions
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_idle; before=$(e2e_settled)

# ---- Thermal growth: the check figures, cast iron ---------------------------------------
tool 5
e2e_wait_for " Thermal Growth "
e2e_type "26"; e2e_send Enter
e2e_send Enter; e2e_wait_for "Material"; e2e_send Down Enter   # cast iron
e2e_wait_row 10 "Coefficient [10^-6/°F]          5.9"
e2e_send Down
e2e_type "0"; e2e_send Enter
e2e_type "250"; e2e_send Enter
e2e_wait_row 15 "Growth [mils]                   +38.35            none"
e2e_send Up Up Up Up Up                            # back to the height
blank 2; e2e_type "15"; e2e_send Down Down Down
blank 1; e2e_type "60"; e2e_send Down
blank 3; e2e_type "110"; e2e_send Down
e2e_wait_row 15 "Growth [mils]                   +4.425            none"
e2e_send Up Up Up Up Up
blank 2; e2e_type "24"; e2e_send Down Down Down
blank 2; e2e_type "70"; e2e_send Down
blank 3; e2e_type "170"; e2e_send Down
e2e_wait_row 15 "Growth [mils]                   +14.16            none"
e2e_wait_row 17 "Cold Offset, Front Foot [mils]                    +14.16"
e2e_wait_row 18 "Cold Offset, Rear Foot [mils]                     +14.16"
for i in 1 2 3 4 5 6; do e2e_send Down; done       # the motor stays cold: left empty
e2e_send Enter                                     # Set
e2e_wait_for "Set: front foot 14.16, rear foot 14.16 mils, exactly."
e2e_send F1
e2e_wait_for " Thermal Growth Help "
e2e_send Enter
e2e_wait_gone " Thermal Growth Help "
e2e_send Escape
e2e_poll 10 "the growth and sag screen back as it was" e2e_screen_is "$before"
e2e_send Down                                      # the front foot offset field shows it
e2e_wait_row 8 "Front Foot Vert Offset     14.16"
e2e_send Down
e2e_wait_row 9 "Rear Foot Vert Offset      14.16"
e2e_send Escape

# ---- Missing reading: STAT left from top 0, right 10, bottom 20 -------------------------
e2e_wait_for " Actual Indicator Readings "
for reading in 0 10 20 "" 0 8 14 6; do
  [ -n "$reading" ] && e2e_type "$reading"
  e2e_send Enter
done
tool 6
e2e_wait_for " Missing Reading "
e2e_send Down Down Enter                           # STAT Left is the start: Fill
e2e_wait_for "STAT Left filled as 10 (top + bottom = left + right)."
e2e_screen_has "The dial-sum check cannot now catch an error on that dial." || e2e_fail "no warning: $(e2e_screen)"
e2e_send Escape
e2e_wait_gone " Missing Reading "

# ---- Soft foot, as found and as corrected -----------------------------------------------
tool 1
e2e_wait_for " Soft Foot Check "
e2e_send Enter Enter; e2e_type "3"; e2e_send Enter
e2e_wait_for "Worst foot: Rear Left, 3.00 mils"
e2e_send Escape
tool 1
e2e_wait_for " Soft Foot Check "
e2e_send Enter Enter; blank 1; e2e_type "0.5"; e2e_send Enter
e2e_wait_for "Worst foot: Rear Left, 0.50 mils"
e2e_send Escape

# ---- A spacer coupling at 1800 RPM ------------------------------------------------------
tool 2
e2e_wait_for " Tolerances by Speed "
e2e_type "1800"; e2e_send Down Enter
e2e_wait_for "Short Flexible"
e2e_send Down Enter                                # spacer
e2e_wait_for "Suggested spacer tolerances" 10 || true
e2e_send Enter Enter                               # the length stays D1; the speed
e2e_wait_for "Acceptable Figures"
e2e_send Enter
e2e_wait_for "Flex-plane limit set to the acceptable figure: 1.00 mil/in."
e2e_send Escape

# ---- The pass, its graph page -----------------------------------------------------------
e2e_send Escape
e2e_wait_for " Vertical Adjustments "
print_and_return
e2e_poll 10 "a two-page PDF" sh -c "pdfinfo '$pdf' 2>/dev/null | grep -q '^Pages: *2$'"
pdftotext -layout -f 2 -l 2 "$pdf" "$E2E_DIR/graph.txt"
for text in "As found:" "As corrected:" "Thermal growth [mils]:" "stationary 24 high, 5.9, 70 to 170 °F: +14.16" \
  "cold offsets front +14.16, rear +14.16" "Spacer coupling, flex-plane angles [mil/in] (stationary, moveable):" "limit 1.00, spacer 10.00 (D1)" \
  "Computed reading: STAT Left 10"; do
  grep -qF -- "$text" "$E2E_DIR/graph.txt" || e2e_fail "not on the graph page: $text
$(cat "$E2E_DIR/graph.txt")"
done
grep -Eq "vertical -?[0-9.]+, -?[0-9.]+ (NOT )?ACCEPTABLE" "$E2E_DIR/graph.txt" || e2e_fail "no judged angles on the graph page"

# ---- Kept through a SIGKILL, and in the history ----------------------------------------
e2e_signal KILL
status=$(e2e_wait_exit)
[ "$status" = 137 ] || e2e_fail "SIGKILL: exit status $status"
"$E2E_KORVA" --history "$job" >"$E2E_DIR/history.txt"
for text in "as found and left, computed reading" \
  "    soft foot as found [mils]: Rear Left 3 SOFT FOOT (shim 3.00); worst Rear Left" \
  "    soft foot as corrected [mils]: Rear Left 0.5; worst Rear Left" \
  "    thermal growth [mils]: stationary 24 high, 5.9, 70 to 170 °F: +14.16; moveable none; cold offsets front +14.16, rear +14.16" \
  "    spacer coupling [mil/in]: vertical" \
  "    computed reading (from the other three of its dial): STAT Left 10"; do
  grep -qF -- "$text" "$E2E_DIR/history.txt" || e2e_fail "not in --history: $text
$(cat "$E2E_DIR/history.txt")"
done
"$E2E_KORVA" --history "$job" --json | grep -q '"spacer_vertical_verdict": "' || e2e_fail "no spacer verdict in the JSON"

e2e_start_job --job "$job"
tool 5
e2e_wait_for " Thermal Growth "
e2e_wait_row 15 "Growth [mils]                   +14.16            none"
e2e_send Escape
tool 6
e2e_wait_for " Missing Reading "
e2e_wait_for "Left* 10"
e2e_send Escape
tool 2
e2e_wait_for " Tolerances by Speed "
e2e_wait_for "Flex-Plane Angles [mil/in], limit 1.00:"
e2e_send Escape
e2e_wait_gone " Tolerances by Speed "
print_quit
e2e_pass
