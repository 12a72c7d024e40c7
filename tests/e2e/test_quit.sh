#!/usr/bin/env bash
# F10: any answer but "y" or "Y" (N, yes, "y " with a blank, an empty line, 255 typed
# characters) goes back to the screen it came from, with the job intact; "y" after
# blanks and before a comma ends korva with status 0 and gives back the shell's screen
# and the terminal's modes.
. "$(dirname "$0")/lib.sh" "$@"

e2e_start_job
e2e_type "Acme Mill"
e2e_send Enter
e2e_wait_row 6 "Company             Acme Mill"
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
e2e_type "12"
e2e_send Down
e2e_type "3"
e2e_wait_row 21 "Front foot to rim, D2             3.00"

long=$(printf 'n%.0s' $(seq 300))   # LineInput takes at most 255 of them
for answer in n N yes "y " "" "$long"; do
  before=$(e2e_settled)
  cursor=$(e2e_cursor)
  e2e_send F10
  e2e_wait_for "EXIT NOW (Y/N)"
  e2e_wait_row 10 "EXIT NOW (Y/N)?"
  [ -z "$answer" ] || e2e_type "$answer"
  e2e_send Enter
  e2e_wait_gone "EXIT NOW (Y/N)"
  e2e_poll 10 "the screen under the quit window to come back" e2e_screen_is "$before"
  e2e_poll 5 "the cursor back at $cursor after the answer '${answer:0:10}'" e2e_cursor_is "$cursor"
done
# The field is still being edited where it was: a digit joins the 3.
e2e_type "4"
e2e_wait_row 21 "Front foot to rim, D2            34.00"
e2e_send Down
e2e_type "20"
e2e_wait_row 22 "Between feet, D3                 20.00"
e2e_send Escape
e2e_wait_for " Desired Growth and Measured Bracket Sag "
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_send n Enter
e2e_wait_gone "EXIT NOW (Y/N)"
e2e_send Escape
e2e_wait_for " Actual Indicator Readings "
e2e_send Escape
e2e_wait_for " Vertical Adjustments "   # the distances typed before the refusals count

e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "  y,and more"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status after '  y,and more'"
e2e_expect_restored
e2e_pass
