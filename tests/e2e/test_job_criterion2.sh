#!/usr/bin/env bash
# A whole job under "Grownth & Sag Known": the bracket sag and the desired foot offsets
# enter the vertical moves (sag 2, front 3, rear 5 on the example job's readings; a
# positive offset raises the target), both planes acceptable with tolerances 8 and 0.5;
# then the next pass keeps it all.
. "$(dirname "$0")/lib.sh" "$@"

e2e_start_job
e2e_enter_project_info 2
e2e_enter_dimensions

e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_type "2"; e2e_send Enter
e2e_type "3"; e2e_send Enter
e2e_type "5"; e2e_send Enter
e2e_wait_row 9 "Rear Foot Vert Offset      5"
e2e_enter_tolerances 8 .5
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_send Escape

e2e_type_actual_readings
e2e_send Escape

# Front 11.2 + 3 = 14.2, rear 19.2 + 5 = 24.2: 0.5 mil/in (slope 0.0005, on its
# tolerance), 14.2 - 13 x 0.5 = 7.7 at the coupling centre.
e2e_wait_for " Vertical Adjustments "
e2e_expect_row 14 "$(e2e_framed_row 51 '/\' 63 '/\')"
e2e_expect_row 16 "$(e2e_framed_row 51 14 63 24)"
e2e_expect_row 17 "$(e2e_framed_row 51 ADD 63 ADD)"
e2e_expect_row 20 "$(e2e_framed_row 14 8 50 ACCEPTABLE)"
e2e_expect_row 22 "$(e2e_framed_row 11 0.00050)"
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
e2e_expect_row 17 "$(e2e_framed_row 51 -1 63 -1)"
e2e_expect_row 20 "$(e2e_framed_row 13 -1 50 ACCEPTABLE)"
e2e_send Enter

e2e_wait_for " Project Information "
e2e_wait_row 13 "Alignment Criteria     2"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_wait_row 7 "Bracket Sag [mils]         2"
e2e_wait_row 8 "Front Foot Vert Offset     3"
e2e_wait_row 9 "Rear Foot Vert Offset      5"
e2e_pass
