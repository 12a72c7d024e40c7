#!/usr/bin/env bash
# The terminal comes back exactly as it was when korva ends: by the quit key, ended from
# outside (SIGTERM, SIGHUP, SIGINT, SIGALRM, SIGPWR) or by a crash (SIGSEGV): tty modes, alternate screen,
# mouse and keypad modes, cursor and the shell's screen.
. "$(dirname "$0")/lib.sh" "$@"

# The normal end: F10 answered "y". Ctrl+C on the way is a key, not a signal.
e2e_start
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"
e2e_send Enter
e2e_wait_for "Project Information"
e2e_send C-c
e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status, not 0"
e2e_expect_restored
e2e_log "quit: restored"

for sig in TERM HUP INT ALRM PWR SEGV; do
  e2e_start
  e2e_wait_running
  # Up, so that the modes to give back are all on.
  e2e_poll 5 "mouse motion tracking" e2e_flag_is mouse_all_flag 1
  [ "$(e2e_flag keypad_flag)" = "1" ] || e2e_fail "keypad mode is off while korva runs"
  e2e_signal "$sig"
  status=$(e2e_wait_exit)
  case $sig in
    TERM) [ "$status" = 143 ] || e2e_fail "SIGTERM: exit status $status, not 143 (ended by the signal)" ;;
    HUP) [ "$status" = 129 ] || e2e_fail "SIGHUP: exit status $status, not 129 (ended by the signal)" ;;
    INT) [ "$status" = 130 ] || e2e_fail "SIGINT: exit status $status, not 130 (ended by the signal)" ;;
    ALRM) [ "$status" = 142 ] || e2e_fail "SIGALRM: exit status $status, not 142 (ended by the signal)" ;;
    PWR) [ "$status" = 158 ] || e2e_fail "SIGPWR: exit status $status, not 158 (ended by the signal)" ;;
    SEGV) [ "$status" != 0 ] || e2e_fail "SIGSEGV: exit status 0" ;;
  esac
  e2e_expect_restored
  e2e_log "SIG$sig: restored"
done
e2e_pass
