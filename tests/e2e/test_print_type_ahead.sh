#!/usr/bin/env bash
# Keys typed while "PRINTING..." shows do not close the printer's error window that
# follows: the window is there, and waits, until a key is pressed after it appeared.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

# The spooler takes the page, then fails once the test says so.
go="$E2E_DIR/go"
print_start_example_job --printer "|cat >/dev/null; while [ ! -e $go ]; do sleep 0.05; done; exit 3"
before=$(e2e_screen -e)
print_confirmed
e2e_wait_for "PRINTING..."

# Typed ahead: Space, Enter and Esc, each of which would close the window.
e2e_send Space Enter Escape
# The bytes wait in the terminal's input queue (korva reads nothing while it prints).
tty=$(e2e_tmux display-message -p -t "$E2E_TARGET" "#{pane_tty}")
queued() {
  python3 -c 'import fcntl, os, struct, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
n = struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]
sys.exit(0 if n >= 3 else 1)' "$tty"
}
e2e_poll 10 "the typed keys in the terminal's input queue" queued
touch "$go"

e2e_wait_for " Program Error Window " 20
e2e_wait_for "An Error of Type  57"
# The window waits for a key pressed now: once korva waits again, it is still up.
e2e_poll 10 "korva to wait for a key" grep -q '^[^ ]* ([^)]*) S' "/proc/$(e2e_pid)/stat"
e2e_screen_has " Program Error Window " || e2e_fail "a key typed during the print closed the error window"
e2e_send Space
e2e_wait_gone " Program Error Window "
e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
print_quit
e2e_pass
