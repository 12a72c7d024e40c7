#!/usr/bin/env bash
# Long and odd input: control characters typed into a text field (refused: never shown,
# stored or printed), characters outside CP437 (refused) and inside it (taken as their
# CP437 codes), a paste of hundreds of keys, and a reply of hundreds of
# characters to the print prompt (nothing printed).
. "$(dirname "$0")/lib.sh" "$@"

prn="$E2E_DIR/report.prn"
e2e_start_job --printer "$prn"

# Raw mode: Ctrl+C, Ctrl+Z and Ctrl+\ are keys, not signals; like Ctrl+A, Ctrl+L (form
# feed), Ctrl+G (bell) and Tab they are control characters, which a text field refuses.
e2e_type "A"
e2e_send C-a C-c C-z 'C-\' C-l C-g Tab
e2e_type "B"
e2e_wait_row 6 "Company             AB "
e2e_send Enter
e2e_type "Café 日本 €ñ"
e2e_wait_row 7 "Engineer            Café  ñ"
e2e_send Enter
e2e_type "$(printf 'x%.0s' $(seq 400))"   # a field of 25 takes 25
e2e_type "$(printf '\r')"
e2e_wait_row 8 "Project Title       xxxxxxxxxxxxxxxxxxxxxxxxx ║"
e2e_send Escape

# Hundreds of keys at once, Backspace and Enter among them, through the three distances
# many times (each visit keeps what the field held, so the digits are rubbed out first).
e2e_wait_for " Equipment Dimensions "
rub=$'\x7f\x7f\x7f\x7f'
paste=""
for _ in $(seq 40); do paste+="${rub}12"$'\r'"${rub}8"$'\r'"${rub}20"$'\r'; done
e2e_type "${paste}${rub}99"   # ends in D1, which shows 99 only at the very end
e2e_wait_row 20 "Coupling Span, D1                99.00"
e2e_expect_row 21 "$(e2e_framed_row 9 'Front foot to rim, D2' 43 8.00 50 '|- cannot equal')"
e2e_expect_row 22 "$(e2e_framed_row 9 'Between feet, D3' 42 20.00 50 '/  zero!')"
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for " Vertical Adjustments "

before=$(e2e_settled)
e2e_send F7
e2e_wait_for "Continue with printing (Y/N)  ? "
e2e_type "$(printf 'y%.0s' $(seq 300))"
e2e_send Enter
e2e_wait_gone "[ PRINT WINDOW ]"
e2e_poll 10 "the result screen back" e2e_screen_is "$before"
[ ! -s "$prn" ] || e2e_fail "a reply of 300 characters printed"

e2e_send F7
e2e_wait_for "Continue with printing (Y/N)  ? "
e2e_type "y"
e2e_send Enter
e2e_wait_gone "[ PRINT WINDOW ]"
e2e_poll 10 "the page in $prn" test -s "$prn"
LC_ALL=C grep -aqF "COMP:  AB " "$prn" || e2e_fail "the company is not AB in the report"
LC_ALL=C grep -aqF "ENGR:  Caf"$'\x82'"  "$'\xa4' "$prn" || e2e_fail "the engineer's CP437 bytes are not in the report"
e2e_pass
