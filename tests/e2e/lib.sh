# Shared helpers of the end-to-end tests. Each test runs the real binary in a tmux server
# of its own (its own socket, a fixed pane size, TERM, a UTF-8 locale, escape-time 0) and
# cleans up on every path. Source it first, with the test's arguments:
#
#   . "$(dirname "$0")/lib.sh" "$@"      # $1 is the path of build/korva
#   e2e_start                            # korva in an 80 x 25 pane
#   e2e_wait_for "Press Any Key"         # poll the screen until the text shows, or fail
#   e2e_send F10; e2e_type "y"; e2e_send Enter
#   status=$(e2e_wait_exit)
#   e2e_expect_restored
#   e2e_pass
#
# Settings, read by e2e_start (set them before it): E2E_COLS, E2E_ROWS (80, 25), E2E_TERM
# (tmux-256color), E2E_LOCALE (C.UTF-8), E2E_ENV (an array of env(1) arguments, e.g.
# (NO_COLOR=1) or (-u TERM)), E2E_STDOUT (a file for korva's standard output instead of
# the pane), E2E_STDIN (a file for its standard input). Korva's standard error always goes to the file "$E2E_DIR/stderr".
# shellcheck shell=bash
set -euo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-KORVA" >&2
  exit 2
fi
E2E_KORVA=$(realpath "$1")
E2E_NAME=$(basename "$0" .sh)
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/korva-e2e.XXXXXX")
E2E_SOCKET="korva-e2e-$$-$RANDOM$RANDOM"
E2E_COLS=${E2E_COLS:-80}
E2E_ROWS=${E2E_ROWS:-25}
E2E_TERM=${E2E_TERM:-tmux-256color}
E2E_LOCALE=${E2E_LOCALE:-C.UTF-8}
E2E_STDOUT=${E2E_STDOUT:-}
E2E_STDIN=${E2E_STDIN:-}   # a file for korva's standard input instead of the pane
E2E_ENV=()
E2E_TARGET=korva
E2E_RUNS=0

e2e_tmux() { tmux -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" "$@"; }

e2e_cleanup() {
  local pid
  pid=$(cat "$E2E_DIR/pid" 2>/dev/null || true)
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  # The pane's shell may still be writing korva's status while the server goes down:
  # try again briefly, and never let the clean-up decide the test's result.
  local try
  for try in 1 2 3 4 5; do
    rm -rf "$E2E_DIR" 2>/dev/null && break
    sleep 0.2
  done
  return 0
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

cat >"$E2E_DIR/tmux.conf" <<CONF
set -s exit-empty off
set -g status off
set -g escape-time 0
set -g default-terminal "$E2E_TERM"
CONF

e2e_log() { echo "[$E2E_NAME] $*" >&2; }

# The pane as text (add -e for colours and attributes as escape sequences).
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET" "$@"; }

e2e_fail() {
  e2e_log "FAIL: $*"
  if e2e_tmux has-session -t "$E2E_TARGET" 2>/dev/null; then
    e2e_log "screen:"
    e2e_screen | sed 's/^/  | /' >&2 || true
  fi
  if [ -s "$E2E_DIR/stderr" ]; then
    e2e_log "korva's standard error:"
    sed 's/^/  | /' "$E2E_DIR/stderr" >&2 || true
  fi
  exit 1
}

e2e_pass() { e2e_log "PASS"; }

# Starts korva with the given arguments in a new pane of E2E_COLS x E2E_ROWS. The shell
# prints a marker line first, so that tests see the shell's screen come back afterwards.
# Korva's pid goes to $E2E_DIR/pid, its exit status to $E2E_DIR/status, the tty modes
# before and after it to stty.before and stty.after.
e2e_start() {
  E2E_RUNS=$((E2E_RUNS + 1))
  rm -f "$E2E_DIR/pid" "$E2E_DIR/status" "$E2E_DIR/stderr" "$E2E_DIR/stty.before" "$E2E_DIR/stty.after"
  local run="$E2E_DIR/run.sh" out="" word
  if [ -n "$E2E_STDOUT" ]; then out=">$(printf '%q' "$E2E_STDOUT")"; fi
  if [ -n "$E2E_STDIN" ]; then out="$out <$(printf '%q' "$E2E_STDIN")"; fi
  {
    echo "cd $(printf '%q' "$E2E_DIR")"
    echo "stty -a >stty.before"
    echo "echo 'shell screen before korva'"
    # The last-job file goes into the test's own folder, not the user's.
    printf 'env -u NO_COLOR LC_ALL=%q XDG_STATE_HOME=%q env' "$E2E_LOCALE" "$E2E_DIR/state"
    for word in ${E2E_ENV[@]+"${E2E_ENV[@]}"}; do printf ' %q' "$word"; done
    printf " sh -c 'echo \$\$ >pid; exec \"\$0\" \"\$@\"' %q" "$E2E_KORVA"
    for word in "$@"; do printf ' %q' "$word"; done
    echo " 2>stderr $out"
    echo 'echo $? >status.new; mv status.new status'
    echo "stty -a >stty.after"
    echo 'echo "korva ended with $(cat status)"'
    # The pane stays alive: tmux shows a dead pane's screen differently.
    echo 'exec sleep 100000'
  } >"$run"
  if e2e_tmux has-session -t "$E2E_TARGET" 2>/dev/null; then
    e2e_tmux kill-session -t "$E2E_TARGET"
  fi
  e2e_tmux new-session -d -s "$E2E_TARGET" -x "$E2E_COLS" -y "$E2E_ROWS" "bash --norc --noprofile $run"
}

# Waits (polling, with a deadline) until the condition command succeeds.
e2e_poll() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then e2e_fail "timed out after ${seconds}s waiting for $what"; fi
    sleep 0.05
  done
}

e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
e2e_screen_lacks() { ! e2e_screen | grep -qF -- "$1"; }

# e2e_wait_for TEXT [SECONDS]: until TEXT is on the screen (default 10 s).
e2e_wait_for() { e2e_poll "${2:-10}" "'$1' on the screen" e2e_screen_has "$1"; }
# e2e_wait_gone TEXT [SECONDS]: until TEXT has left the screen.
e2e_wait_gone() { e2e_poll "${2:-10}" "'$1' to leave the screen" e2e_screen_lacks "$1"; }

# A tmux format variable of the pane, e.g. alternate_on, mouse_any_flag, keypad_flag.
e2e_flag() { e2e_tmux display-message -p -t "$E2E_TARGET" "#{$1}"; }
e2e_flag_is() { [ "$(e2e_flag "$1")" = "$2" ]; }

# Until korva has taken over the terminal (the alternate screen is on).
e2e_wait_running() {
  e2e_poll "${1:-10}" "korva to start" e2e_flag_is alternate_on 1
  e2e_poll 5 "korva's pid" test -s "$E2E_DIR/pid"
}

e2e_pid() { cat "$E2E_DIR/pid"; }

# Whether korva has read everything typed at it and waits in the kernel for more: the
# pane's input queue is empty and korva sleeps in poll or select.
e2e_idle() {
  local queued
  queued=$(python3 -c 'import fcntl, os, struct, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
print(struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0])' "$(e2e_flag pane_tty)") || return 1
  [ "$queued" = 0 ] || return 1
  case "$(cat "/proc/$(e2e_pid)/wchan" 2>/dev/null)" in
    *poll* | *select*) return 0 ;;
  esac
  return 1
}
e2e_wait_idle() { e2e_poll "${1:-10}" "korva to read what was typed and wait for more" e2e_idle; }

# Sends a signal to the running korva.
e2e_signal() { kill "-$1" "$(e2e_pid)"; }

# Keys by tmux name (Enter, Escape, F1, Up, M-1, KP5 ...), or literal text with e2e_type.
e2e_send() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }

e2e_resize() { e2e_tmux resize-window -t "$E2E_TARGET" -x "$1" -y "$2"; }

# Waits for korva to end and prints its exit status.
e2e_wait_exit() {
  e2e_poll "${1:-10}" "korva to end" test -s "$E2E_DIR/status"
  cat "$E2E_DIR/status"
}

# The terminal is as it was before korva: tty modes, alternate screen, mouse and keypad
# modes, cursor, and the shell's screen content.
e2e_expect_restored() {
  e2e_poll 5 "the shell to finish" e2e_screen_has "korva ended with"
  if ! diff "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" >&2; then
    e2e_fail "tty modes differ after korva"
  fi
  local flag
  for flag in alternate_on mouse_any_flag mouse_button_flag mouse_standard_flag mouse_all_flag \
              keypad_flag keypad_cursor_flag; do
    [ "$(e2e_flag "$flag")" = "0" ] || e2e_fail "$flag is still on after korva"
  done
  [ "$(e2e_flag cursor_flag)" = "1" ] || e2e_fail "the cursor is still hidden after korva"
  e2e_screen_has "shell screen before korva" || e2e_fail "the shell's screen did not come back"
}

# ---- Screens of the running program ------------------------------------------------

# Row N of the pane (1-based), trailing blanks removed.
e2e_row() { e2e_screen | sed -n "${1}p" | sed 's/ *$//'; }
e2e_row_has() { e2e_row "$1" | grep -qF -- "$2"; }
# e2e_wait_row N TEXT [SECONDS]: until row N holds TEXT.
e2e_wait_row() { e2e_poll "${3:-10}" "'$2' on row $1" e2e_row_has "$1" "$2"; }
# e2e_expect_row N TEXT [SECONDS]: until row N is exactly TEXT (trailing blanks aside).
# Every look at the screen waits like this: tmux may show korva's screen half drawn.
e2e_row_is() { [ "$(e2e_row "$1")" = "$2" ]; }
e2e_expect_row() {
  local deadline=$((SECONDS + ${3:-10}))
  until e2e_row_is "$1" "$2"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "row $1 is '$(e2e_row "$1")', not '$2'"
    sleep 0.05
  done
}
# The pane, colours included, once it has stopped changing (two looks 50 ms apart agree):
# what to compare the screen with after a window has come and gone.
e2e_settled() {
  local a b deadline=$((SECONDS + ${1:-10}))
  a=$(e2e_screen -e)
  while :; do
    sleep 0.05
    b=$(e2e_screen -e)
    [ "$a" != "$b" ] || break
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the screen did not settle"
    a=$b
  done
  printf '%s\n' "$b"
}
# The cursor as ROW,COL (1-based).
e2e_cursor() { echo "$(($(e2e_flag cursor_y) + 1)),$(($(e2e_flag cursor_x) + 1))"; }
e2e_cursor_is() { [ "$(e2e_cursor)" = "$1" ]; }
# Whether the pane, colours included, is exactly $1 (an earlier e2e_settled).
e2e_screen_is() { [ "$(e2e_screen -e)" = "$1" ]; }

# Starts korva (arguments passed on) and takes it past the title screen to the first
# field of the project information screen.
e2e_start_job() {
  e2e_start "$@"
  e2e_wait_running
  e2e_wait_for "Press Any Key to Continue"
  e2e_send Enter
  e2e_wait_for " Project Information "
}

# ---- Typing the example job ----------------------------------------------------------
# Each step starts on its screen and leaves it with Esc (the tolerances leave the screen
# under them waiting). The example job: D1 10, D2 8, D3 20; readings STAT 0 -6 -10 -4 and
# MOVE 0 8 14 6 (top, right, bottom, left).

# e2e_enter_project_info CRITERION: the five texts, today's date kept, the criterion
# chosen (1 desired readings known, 2 growth and sag known).
e2e_enter_project_info() {
  e2e_type "Acme Mill"; e2e_send Enter
  e2e_type "J. Smith"; e2e_send Enter
  e2e_type "Pump 7"; e2e_send Enter
  e2e_type "Motor"; e2e_send Enter
  e2e_type "Feed pump"; e2e_send Enter
  e2e_wait_row 10 "Moveable Equip      Feed pump"
  # The date of the day: MM-DD-YYYY in an inch job, YYYY-MM-DD in a millimetre job.
  e2e_wait_row 11 "Date                $(date "+${E2E_DATE_FORMAT:-%m-%d-%Y}")"
  e2e_send Enter                                   # past the date: the criterion choice
  if [ "$1" = 1 ]; then
    e2e_wait_for "Desired Readings Known"
    e2e_send Enter
  else
    e2e_wait_for "Grownth & Sag Known"
    e2e_send Down Enter
  fi
  e2e_wait_row 13 "Alignment Criteria     $1"
  e2e_send Escape
}

e2e_enter_dimensions() {
  e2e_wait_for " Equipment Dimensions "
  e2e_type "10"; e2e_send Down
  e2e_type "8"; e2e_send Down
  e2e_type "20"; e2e_send Down
  e2e_wait_row 22 "Between feet, D3                 20.00"
  e2e_send Escape
}

# The actual readings typed; the screen stays, for F3 or Esc.
e2e_type_actual_readings() {
  e2e_wait_for " Actual Indicator Readings "
  local reading
  for reading in 0 -6 -10 -4 0 8 14 6; do          # STAT top right bottom left, then MOVE
    e2e_type "$reading"
    e2e_send Enter
  done
  e2e_wait_row 12 "│-4   │Left |  STAT  | Right│-6   │    │6    │Left |  MOVE  | Right│8    │"
}

# e2e_enter_tolerances OFFSET ANGULAR: F3, both typed (the angular one shown as 0.50),
# the window closed again.
e2e_enter_tolerances() {
  e2e_send F3
  e2e_wait_for " Allowable Misalignment "
  e2e_type "$1"; e2e_send Enter
  e2e_type "$2"; e2e_send Enter
  e2e_wait_row 8 "Angular Tolerance [mil/in]   0.50"
  e2e_send Escape
  e2e_wait_gone " Allowable Misalignment "
}

# e2e_start_example_job [ARGS]: korva started with ARGS and the example job entered under
# "Desired Readings Known" (desired readings left 0, tolerances 2 and 0.5), up to the
# vertical adjustments screen.
e2e_start_example_job() {
  e2e_start_job "$@"
  e2e_enter_project_info 1
  e2e_enter_dimensions
  e2e_wait_for " Desired Indicator Readings "
  e2e_send Escape                                  # all desired readings 0
  e2e_type_actual_readings
  e2e_enter_tolerances 2 .5
  e2e_wait_for " Actual Indicator Readings "
  e2e_send Escape
  e2e_wait_for " Vertical Adjustments "
}

# e2e_framed_row COL TEXT [COL TEXT ...]: a row of a full-width framed window (double
# bars in columns 1 and 80) holding each ASCII TEXT at its screen column, blanks elsewhere.
e2e_framed_row() {
  local inner col text
  inner=$(printf '%78s' '')
  while [ $# -ge 2 ]; do
    col=$1 text=$2
    shift 2
    inner="${inner:0:col-2}${text}${inner:col-2+${#text}}"
  done
  printf '║%s║' "$inner"
}
