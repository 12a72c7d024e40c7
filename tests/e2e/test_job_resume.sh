#!/usr/bin/env bash
# Without --job the job is kept in the last-job file: after SIGHUP (a dropped terminal)
# --resume brings it back, and the next start without --job starts that file afresh.
# The file is in $XDG_STATE_HOME/korva/, or ~/.local/state/korva/ when that is unset.
. "$(dirname "$0")/lib.sh" "$@"

quit() {
  e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
  local status
  status=$(e2e_wait_exit)
  [ "$status" = 0 ] || e2e_fail "quit: exit status $status"
  [ ! -s "$E2E_DIR/stderr" ] || e2e_fail "korva wrote to standard error: $(cat "$E2E_DIR/stderr")"
}

for where in state home; do
  if [ "$where" = home ]; then
    E2E_ENV=(-u XDG_STATE_HOME "HOME=$E2E_DIR/home")
    last="$E2E_DIR/home/.local/state/korva/last.korva"
  else
    last="$E2E_DIR/state/korva/last.korva"
  fi
  e2e_start_job
  e2e_type "Acme Mill"; e2e_send Enter
  e2e_wait_row 7 "Engineer"
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_type "10"; e2e_send Down
  e2e_wait_row 20 "Coupling Span, D1                10.00"
  e2e_signal HUP
  status=$(e2e_wait_exit)
  [ "$status" = 129 ] || e2e_fail "SIGHUP: exit status $status"
  [ -f "$last" ] || e2e_fail "no last-job file at $last"

  e2e_start_job --resume
  e2e_wait_row 6 "Company             Acme Mill"
  e2e_send Escape
  e2e_wait_for " Equipment Dimensions "
  e2e_wait_row 20 "Coupling Span, D1                10.00"
  quit

  e2e_start_job  # a new run without --job: the last job starts afresh
  e2e_wait_row 6 "Company"
  e2e_row_is 6 "║  Company                                       ║║ This information is not    ║" ||
    e2e_fail "a run without --job began with the last job: $(e2e_row 6)"
  quit
  e2e_start_job --resume
  e2e_wait_row 6 "║  Company                                       ║"
  quit
done
e2e_pass
