#!/usr/bin/env bash
# The three input errors, each in its Input Error window, each followed by the dimensions
# screen under the title line with the job intact; corrected, the pass goes through.
. "$(dirname "$0")/lib.sh" "$@"

# error LINE1 [LINE2 LINE3]: the window shows the message; a key leads to the dimensions.
expect_error() {
  e2e_wait_for " Input Error "
  e2e_wait_for "There is a problem with your input."
  e2e_wait_for "Please examine your input and edit as required."
  local line
  for line in "$@"; do e2e_wait_for "$line"; done
  e2e_send x
  e2e_wait_gone " Input Error "
  e2e_wait_for " Equipment Dimensions "
  e2e_wait_row 2 "KORVA:  Reverse Indicator Shaft Alignment"
}
# From the dimensions screen past the growth and sag screen to the readings.
to_readings() {
  e2e_send Escape
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
}

# No criterion chosen and no distances: the first check fails.
e2e_start_job
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
to_readings
e2e_send Escape
expect_error "Invalid Dimensions" "Input values cannot be <= 0"

e2e_type "10"; e2e_send Down
e2e_type "8"; e2e_send Down
e2e_type "20"; e2e_send Down
e2e_wait_row 22 "Between feet, D3                 20.00"
to_readings
e2e_type "1000"
e2e_send Escape
expect_error "Readings out of Range"

e2e_wait_row 20 "Coupling Span, D1                10.00"
to_readings
e2e_wait_row 7 "│1000 │"
e2e_send BSpace BSpace BSpace BSpace
e2e_type "5"
e2e_wait_row 7 "│5    │"
e2e_send Escape
expect_error "Error with Indicator Readings" "Sum of side readings must equal" "sum of vertical readings."

# A difference of 2 passes: top 5, right 3 (5 - 3 = 2).
to_readings
e2e_send Enter
e2e_type "3"
e2e_send Escape
e2e_wait_for " Vertical Adjustments "

# The pass left "0" in the empty boxes: -3 typed into one gives "0-3", which is refused.
e2e_send x
e2e_wait_for " Horizontal Adjustments "
e2e_send x
e2e_wait_for " Project Information "
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
to_readings
e2e_wait_row 17 "│0    │"
e2e_send Down Down
e2e_type "-3"
e2e_wait_row 17 "│0-3  │"
e2e_send Escape
expect_error "Actual Indicator Readings" "STAT Bottom: 0-3 is not a number"
e2e_pass
