#!/usr/bin/env bash
# Typed numbers are taken exactly and results shown from their exact values. Under
# "Grownth & Sag Known" with D 10 / 8 / 20 and tolerances 0: a sag of 2e-324, 0 as a
# double, is a tiny move up, not acceptable; then sag -2e-20, STAT 1 .5 0 .5 and MOVE
# 0 .5 1 .5 give moves a shade below 0.5 mils (0.499999999999999999974 at the front, 0.5
# as a double): the screen and the printed page show 0, and the shims are to be added.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

prn="$E2E_DIR/report.prn"

# sag TEXT: the bracket sag typed over what the field holds, the offsets left as they are.
sag() {
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send BSpace BSpace BSpace BSpace BSpace BSpace
  e2e_type "$1"; e2e_send Enter
  e2e_wait_row 7 "Bracket Sag [mils]         $1"
  e2e_send Escape
}

# readings R...: the actual readings typed over the fields, STAT top right bottom left,
# then MOVE.
readings() {
  e2e_wait_for " Actual Indicator Readings "
  local reading
  for reading in "$@"; do
    e2e_send BSpace BSpace BSpace BSpace BSpace
    e2e_type "$reading"; e2e_send Enter
  done
  e2e_send Escape
}

e2e_start_job --printer "$prn"
e2e_enter_project_info 2
e2e_enter_dimensions
sag "2e-324"
readings 0 0 0 0 0 0 0 0
e2e_wait_for " Vertical Adjustments "
e2e_expect_row 14 "$(e2e_framed_row 51 '/\' 63 '/\')"
e2e_expect_row 16 "$(e2e_framed_row 52 0 64 0)"
e2e_expect_row 17 "$(e2e_framed_row 51 ADD 63 ADD)"
e2e_expect_row 22 "$(e2e_framed_row 11 0.00000 50 'NOT ACCEPTABLE')"
e2e_send Enter
e2e_wait_for " Horizontal Adjustments "
e2e_send Enter

e2e_wait_for " Project Information "
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_send Escape
sag "-2e-20"
readings 1 .5 0 .5 0 .5 1 .5
e2e_wait_for " Vertical Adjustments "
e2e_expect_row 14 "$(e2e_framed_row 51 '/\' 63 '/\')"
e2e_expect_row 16 "$(e2e_framed_row 52 0 64 0)"
e2e_expect_row 17 "$(e2e_framed_row 51 ADD 63 ADD)"
print_and_return
e2e_poll 10 "the page in $prn" test -s "$prn"
grep -qa "Front Foot:    0 " "$prn" || e2e_fail "the page's front move is not 0: $(grep -a 'Front Foot' "$prn")"
grep -qa "Rear Foor:     0 " "$prn" || e2e_fail "the page's rear move is not 0: $(grep -a 'Rear Foor' "$prn")"
e2e_pass
