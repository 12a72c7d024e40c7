#!/usr/bin/env bash
# The terminal comes back after a signal that arrives while korva is deep in its work, not
# only at the title screen (test_terminal_restore.sh): with windows stacked over a screen
# and the calculator holding the keypad in its own mode (SIGTERM, SIGHUP), and while a
# print waits for a spooler that does not finish (SIGINT, SIGTERM).
. "$(dirname "$0")/lib.sh" "$@"

# Windows over windows: the readings screen, the tolerance window, the calculator.
for sig in TERM HUP; do
  e2e_start_job
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_send F3
  e2e_wait_for " Allowable Misalignment "
  e2e_send F5
  e2e_wait_for "[ Calculator ]"
  e2e_type "12"
  e2e_wait_for "12.0000"
  e2e_signal "$sig"
  status=$(e2e_wait_exit)
  case $sig in
    TERM) [ "$status" = 143 ] || e2e_fail "SIGTERM over the calculator: exit status $status" ;;
    HUP) [ "$status" = 129 ] || e2e_fail "SIGHUP over the calculator: exit status $status" ;;
  esac
  e2e_expect_restored
done

# A print into a spooler that takes its time: korva waits for it with the print window up.
for sig in INT TERM; do
  e2e_start_job --printer '|sleep 60'
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_type "10"; e2e_send Down
  e2e_type "8"; e2e_send Down
  e2e_type "20"; e2e_send Down
  e2e_wait_row 22 "Between feet, D3                 20.00"
  e2e_send Escape
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
  e2e_send Escape
  e2e_wait_for " Vertical Adjustments "
  e2e_send F7
  e2e_wait_for "Continue with printing (Y/N)  ? "
  e2e_type "y"
  e2e_send Enter
  e2e_wait_for "PRINTING..."
  e2e_signal "$sig"
  status=$(e2e_wait_exit 20)
  case $sig in
    INT) [ "$status" = 130 ] || e2e_fail "SIGINT while printing: exit status $status" ;;
    TERM) [ "$status" = 143 ] || e2e_fail "SIGTERM while printing: exit status $status" ;;
  esac
  e2e_expect_restored
done
e2e_pass
