#!/usr/bin/env bash
# A whole job under "Desired Readings Known", typed as a user would, from the title screen
# through every input screen to both result screens (the example job: D1 10, D2 8,
# D3 20; tolerances 2 and 0.5), then the next pass with every value kept.
. "$(dirname "$0")/lib.sh" "$@"

e2e_start_example_job
e2e_expect_row 14 "$(e2e_framed_row 51 '/\' 63 '/\')"
e2e_expect_row 15 "$(e2e_framed_row 51 '/\' 63 '/\')"
e2e_expect_row 16 "$(e2e_framed_row 52 9 63 13)"
e2e_expect_row 17 "$(e2e_framed_row 51 ADD 63 ADD)"
e2e_expect_row 18 "$(e2e_framed_row 50 SHIMS 62 SHIMS)"
e2e_expect_row 19 "$(e2e_framed_row 6 'Shaft End Misalignment [mils]')"
e2e_expect_row 20 "$(e2e_framed_row 14 6)"
e2e_expect_row 21 "$(e2e_framed_row 6 'Shaft Misalignment Slope [in/in]')"
e2e_expect_row 22 "$(e2e_framed_row 11 0.00020 50 'NOT ACCEPTABLE')"
e2e_wait_row 25 "7 PRINT"
e2e_send Enter

e2e_wait_for " Horizontal Adjustments "
e2e_expect_row 15 "$(e2e_framed_row 51 '\/' 63 '\/')"
e2e_expect_row 16 "$(e2e_framed_row 51 '\/' 63 '\/')"
e2e_expect_row 17 "$(e2e_framed_row 51 -1 63 -1)"
e2e_expect_row 18 "$(e2e_framed_row)"
e2e_expect_row 20 "$(e2e_framed_row 13 -1 50 ACCEPTABLE)"
e2e_expect_row 22 "$(e2e_framed_row 11 0.00000)"
e2e_send Space

# The next pass: every screen starts with what was entered, empty readings now "0".
e2e_wait_for " Project Information "
e2e_wait_row 6 "Company             Acme Mill"
e2e_wait_row 10 "Moveable Equip      Feed pump"
e2e_wait_row 13 "Alignment Criteria     1"
e2e_wait_row 25 "7       8"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_wait_row 20 "Coupling Span, D1                10.00"
e2e_wait_row 21 "Front foot to rim, D2             8.00"
e2e_send Escape
e2e_wait_for " Desired Indicator Readings "
e2e_expect_row 7 "║              │0    │                                │0    │                  ║"
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_wait_row 17 "│-10  │                                │14   │"

e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"; e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status after F10 and y"
e2e_expect_restored
e2e_pass
