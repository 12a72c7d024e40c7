#!/usr/bin/env bash
# Stop and continue under a shell with job control: a resize made while korva is stopped
# is seen once it continues (the size notice, or the screen again), and korva continued
# in the background (bg) leaves the terminal to the shell until it is brought back (fg);
# SIGTTIN and SIGTTOU from outside are stops like SIGTSTP.
. "$(dirname "$0")/lib.sh" "$@"

in_shell() { e2e_type "$1"; e2e_send Enter; }

e2e_tmux new-session -d -s "$E2E_TARGET" -x 80 -y 25 \
  "cd $(printf '%q' "$E2E_DIR") && env -i PATH=/usr/bin:/bin HOME=$(printf '%q' "$E2E_DIR") \
   TERM=$E2E_TERM LC_ALL=$E2E_LOCALE PS1='sh$ ' bash --norc --noprofile -i"
e2e_wait_for 'sh$'
# Job changes are reported at once, not at the next prompt.
in_shell "set -b; stty -a >stty.before"
in_shell "$(printf '%q' "$E2E_KORVA") 2>stderr & echo \$! >pid; fg"
e2e_wait_running
e2e_wait_for "Press Any Key to Continue"

stopped() { grep -q '^[^ ]* ([^)]*) T' "/proc/$(e2e_pid)/stat"; }

# Stopped at 80 x 25, continued at 60 x 20: the notice, not an 80 x 25 image.
e2e_signal TSTP
e2e_poll 10 "korva to stop" stopped
e2e_poll 10 "the terminal given back" e2e_flag_is alternate_on 0
e2e_resize 60 20
in_shell "fg"
e2e_wait_for "this one has 60 columns by 20 rows."
e2e_screen_lacks "Press Any Key" || e2e_fail "the 80 x 25 screen was drawn into 60 x 20"

# Stopped at the notice, continued at 80 x 25: the screen is back and keys work.
e2e_signal TSTP
e2e_poll 10 "korva to stop" stopped
e2e_resize 80 25
in_shell "fg"
e2e_wait_for "Press Any Key to Continue"
e2e_send Enter
e2e_wait_for " Project Information "

# Continued in the background: korva stops again, as a background job that wants the
# terminal, without having touched it; fg gives it the terminal back.
e2e_signal TSTP
e2e_poll 10 "korva to stop" stopped
in_shell "bg"
# bash has sent the continue once it names the job as running in the background.
e2e_wait_for "korva 2> stderr &"
e2e_poll 10 "korva to stop again in the background" stopped
for flag in alternate_on mouse_all_flag mouse_standard_flag keypad_flag; do
  [ "$(e2e_flag "$flag")" = 0 ] || e2e_fail "$flag is on while korva is in the background"
done
e2e_screen_lacks "Project Information" || e2e_fail "korva drew over the shell from the background"
in_shell "fg"
e2e_wait_for " Project Information "
e2e_poll 5 "mouse tracking back" e2e_flag_is mouse_all_flag 1
e2e_type "Acme"
e2e_wait_row 6 "║  Company             Acme "

# SIGTTIN and SIGTTOU sent from outside stop korva as SIGTSTP does: the terminal given
# back while it is stopped, the screen drawn again when it continues.
for sig in TTIN TTOU; do
  e2e_signal "$sig"
  e2e_poll 10 "korva to stop on SIG$sig" stopped
  e2e_poll 10 "the terminal given back on SIG$sig" e2e_flag_is alternate_on 0
  e2e_screen_lacks "Project Information" || e2e_fail "the screen stayed after SIG$sig"
  in_shell "fg"
  e2e_wait_row 6 "║  Company             Acme "
  e2e_poll 5 "mouse tracking back after SIG$sig" e2e_flag_is mouse_all_flag 1
done
e2e_type " Mill"
e2e_wait_row 6 "║  Company             Acme Mill "

e2e_send F10
e2e_wait_for "EXIT NOW (Y/N)"
e2e_type "y"
e2e_send Enter
e2e_wait_for 'sh$'
in_shell "stty -a >stty.after; echo korva ended with \$?"
e2e_wait_for "korva ended with 0"
diff "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" >&2 || e2e_fail "tty modes differ after korva"
for flag in alternate_on mouse_all_flag mouse_standard_flag keypad_flag; do
  [ "$(e2e_flag "$flag")" = 0 ] || e2e_fail "$flag is still on after korva"
done
e2e_pass
