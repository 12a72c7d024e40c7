#!/usr/bin/env bash
# A printer fault shows its number in the Program Error Window, and the user is back on
# the result screen with the whole job: out of paper (/dev/full) 27, a spooler command
# that fails 57, no printer there 24. F7 works again afterwards.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

# fault_run NUMBER DEST: one run printing to DEST, which fails with NUMBER.
fault_run() {
  local number=$1 dest=$2 before
  print_start_example_job --printer "$dest"
  before=$(e2e_screen -e)
  for attempt in 1 2; do
    print_confirmed
    e2e_wait_for " Program Error Window " 20
    e2e_wait_for "An Error of Type  $number"
    e2e_send Space
    e2e_wait_gone " Program Error Window "
    e2e_wait_gone "[ PRINT WINDOW ]"
    # The same result screen, not the title screen of a restart.
    e2e_poll 10 "the result screen back as it was (attempt $attempt)" test "$(e2e_screen -e)" = "$before"
  done
  # The job is intact: the next screen and the next pass show its values.
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_send Enter
  e2e_wait_for " Project Information "
  e2e_wait_for "Acme Mill"
  e2e_wait_for "Feed pump"
  print_quit
}

fault_run 27 /dev/full
fault_run 57 "|cat >/dev/null; exit 3"
fault_run 24 /dev/korva-no-such-printer
e2e_pass
