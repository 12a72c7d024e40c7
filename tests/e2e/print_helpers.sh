# Helpers of the printing end-to-end tests (source after lib.sh).
# shellcheck shell=bash

# Starts korva with the given arguments and enters the example job (criterion 1,
# D1 10, D2 8, D3 20, readings STAT 0 -6 -10 -4 and MOVE 0 8 14 6, tolerances 2 and
# 0.5) up to the vertical adjustments screen.
print_start_example_job() {
  e2e_start_job "$@"
  e2e_type "Acme Mill"; e2e_send Enter
  e2e_type "J. Smith"; e2e_send Enter
  e2e_type "Pump 7"; e2e_send Enter
  e2e_type "Motor"; e2e_send Enter
  e2e_type "Feed pump"; e2e_send Enter Enter
  e2e_wait_for "Desired Readings Known"
  e2e_send Enter
  e2e_wait_row 13 "Alignment Criteria     1"
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_type "10"; e2e_send Down
  e2e_type "8"; e2e_send Down
  e2e_type "20"; e2e_send Down
  e2e_wait_row 22 "Between feet, D3                 20.00"
  e2e_send Escape
  e2e_wait_for " Desired Indicator Readings "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
  local reading
  for reading in 0 -6 -10 -4 0 8 14 6; do
    e2e_type "$reading"
    e2e_send Enter
  done
  e2e_wait_row 12 "│-4   │Left |  STAT  | Right│-6   │    │6    │Left |  MOVE  | Right│8    │"
  e2e_send F3
  e2e_wait_for " Allowable Misalignment "
  e2e_type "2"; e2e_send Enter
  e2e_type ".5"; e2e_send Enter
  e2e_wait_row 8 "Angular Tolerance [mil/in]   0.50"
  e2e_send Escape
  e2e_wait_gone " Allowable Misalignment "
  e2e_send Escape
  e2e_wait_for " Vertical Adjustments "
}

# F7, "y", Enter: the print window opens and, the page sent, closes again.
print_confirmed() {
  e2e_send F7
  e2e_wait_for "[ PRINT WINDOW ]"
  e2e_wait_for "Continue with printing (Y/N)  ? "
  e2e_type "y"
  e2e_send Enter
}

# Prints and waits until the result screen is back exactly as it was.
print_and_return() {
  local before
  before=$(e2e_screen -e)
  print_confirmed
  e2e_wait_gone "[ PRINT WINDOW ]" 20
  e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
}

# F10 and "y": korva ends with status 0 and gives the terminal back.
print_quit() {
  e2e_send F10
  e2e_wait_for "EXIT NOW (Y/N)"
  e2e_type "y"
  e2e_send Enter
  local status
  status=$(e2e_wait_exit)
  [ "$status" = 0 ] || e2e_fail "korva ended with status $status"
}
