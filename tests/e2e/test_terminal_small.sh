#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows a notice of the size needed and the size it has;
# keys typed at it are dropped and the program waits, untouched, until the terminal is
# large enough. Any resize redraws the whole screen at the top-left.
. "$(dirname "$0")/lib.sh" "$@"

E2E_COLS=60 E2E_ROWS=20
e2e_start
e2e_wait_running
e2e_wait_for "KORVA needs a terminal of at least 80 columns by 25 rows;"
e2e_wait_for "this one has 60 columns by 20 rows."
# The title screen waits for any key: none typed at the notice may reach it. Korva reads
# them while the notice is up; whether they were dropped shows at the end.
e2e_type "x"
e2e_send Enter
e2e_wait_idle
e2e_resize 80 25
e2e_wait_for "Press Any Key to Continue"
e2e_screen_lacks "KORVA needs a terminal" || e2e_fail "the notice stayed after the resize"

# Too narrow while a screen is up, then larger than needed: the same screen comes back
# whole, at the top-left, with nothing beyond column 80 or row 25.
e2e_resize 70 25
e2e_wait_for "this one has 70 columns by 25 rows."
e2e_resize 100 30
e2e_wait_for "Press Any Key to Continue"
e2e_wait_idle
screen=$(e2e_settled | sed 's/\x1b\[[0-9;]*m//g')
row() { sed -n "${1}p" <<<"$screen"; }
[[ "$(row 1)" == ╔* ]] || e2e_fail "row 1 does not start with the frame corner"
[[ "$(row 25)" == ╚* ]] || e2e_fail "row 25 does not start with the frame corner"
[[ "$(row 11)" == *"Reverse Indicator Shaft Alignment"* ]] || e2e_fail "the title is not on row 11"
[ -z "$(row 26 | tr -d ' ')" ] || e2e_fail "something was drawn below row 25"
[ "$(row 1 | sed 's/ *$//' | wc -m)" -le 81 ] || e2e_fail "something was drawn beyond column 80"

# The program went on from where it was: this key ends the title screen, and the next
# goes into the first field. Had the "x" or the Enter typed at the notice reached the
# program, the title screen would have ended earlier and "Z" landed in a later field.
e2e_send Enter
e2e_wait_for " Project Information "
e2e_type "Z"
e2e_wait_row 6 "Company             Z"
e2e_pass
