# Helpers of the printing end-to-end tests (source after lib.sh).
# shellcheck shell=bash

# Starts korva with the given arguments and enters the example job up to the vertical
# adjustments screen (see e2e_start_example_job).
print_start_example_job() { e2e_start_example_job "$@"; }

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
