#!/usr/bin/env bash
# The Input Error window's two bells reach a terminal as two: counted at a tmux client
# attached to korva's pane (tmux passes on one bell of what it reads at once, and a
# terminal sounds no second bell within 200 ms). A key refused with a bell and Esc typed
# after it in the same read (as CSI 27 u) give three.
. "$(dirname "$0")/lib.sh" "$@"

e2e_start_job
# A client attached in a pseudo-terminal of the pane's size, its output kept.
python3 - "$E2E_SOCKET" "$E2E_DIR/tmux.conf" "$E2E_DIR/client.out" <<'PY' &
import fcntl, os, pty, struct, sys, termios
socket, conf, out = sys.argv[1:4]
pid, fd = pty.fork()
if pid == 0:
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    os.environ["TERM"] = "xterm-256color"
    os.execvp("tmux", ["tmux", "-L", socket, "-f", conf, "attach", "-t", "korva"])
with open(out, "wb", buffering=0) as kept:
    while True:
        try:
            data = os.read(fd, 4096)
        except OSError:
            break
        if not data:
            break
        kept.write(data)
PY
client=$!
trap 'kill "$client" 2>/dev/null || true; e2e_cleanup' EXIT
e2e_poll 10 "the client attached" test -s "$E2E_DIR/client.out"

# The bells the client wrote to its terminal, those that end an OSC string left out.
bells() {
  python3 - "$E2E_DIR/client.out" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
print(re.sub(rb"\x1b\][^\x07\x1b]*(\x07|\x1b\\\\)", b"", data).count(b"\x07"))
PY
}
expect_bells() {  # COUNT WHAT
  e2e_poll 10 "$1 bells at the client $2 (there are $(bells))" test "$(bells)" = "$1"
  sleep 1  # and no more come
  [ "$(bells)" = "$1" ] || e2e_fail "$(bells) bells at the client $2, not $1"
}
to_readings() {  # from the dimensions screen
  e2e_send Escape
  e2e_wait_for " Desired Growth and Measured Bracket Sag "
  e2e_send Escape
  e2e_wait_for " Actual Indicator Readings "
}

# No criterion and no distances: Esc on the readings opens the window.
e2e_send Escape
e2e_wait_for " Equipment Dimensions "
to_readings
[ "$(bells)" = 0 ] || e2e_fail "$(bells) bells before the window"
e2e_send Escape
e2e_wait_for " Input Error "
expect_bells 2 "for the window"
e2e_send x
e2e_wait_gone " Input Error "
e2e_wait_for " Equipment Dimensions "

# Digits past the box's end (refused, one bell for the run) and Esc, all in one write.
to_readings
e2e_wait_idle
e2e_type $'111111111111\033[27u'
e2e_wait_for " Input Error "
expect_bells 5 "after the refused digits and the window"
e2e_send x
e2e_wait_gone " Input Error "
e2e_pass
