#!/usr/bin/env bash
# Printing under a file-size limit (ulimit -f) that the page does not fit: the write is
# refused, not the program ended by SIGXFSZ. It is error 27 (out of paper, a full disk),
# the job is kept, a plain file is cut back to the pages it held before (no part page),
# and a PDF leaves no temporary file behind. SIGXFSZ sent from outside
# does not end korva either; SIGUSR1 does, with the terminal given back.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

# korva with a limit of 1 KiB on the files it writes (the page is about 3 KiB).
limited="$E2E_DIR/korva-limited"
printf '#!/bin/bash\nulimit -f 1\nexec %q "$@"\n' "$E2E_KORVA" >"$limited"
chmod +x "$limited"
E2E_KORVA=$limited

# An earlier page in the plain file, which is all it holds after the failed print.
printf 'an earlier page\f\r\n' >"$E2E_DIR/report.prn"
cp "$E2E_DIR/report.prn" "$E2E_DIR/earlier.prn"

for dest in report.prn report.pdf; do
  print_start_example_job --printer "$E2E_DIR/$dest"
  e2e_signal XFSZ
  before=$(e2e_screen -e)
  print_confirmed
  e2e_wait_for " Program Error Window " 20
  e2e_wait_for "An Error of Type  27"
  e2e_send Space
  e2e_wait_gone " Program Error Window "
  e2e_poll 10 "the result screen back as it was" test "$(e2e_screen -e)" = "$before"
  leftovers=$(find "$E2E_DIR" -name '.korva-pdf-*' | wc -l)
  [ "$leftovers" = 0 ] || e2e_fail "$dest: a temporary file was left behind"
  if [ "$dest" = report.prn ]; then
    cmp -s "$E2E_DIR/report.prn" "$E2E_DIR/earlier.prn" ||
      e2e_fail "the failed print left $(($(wc -c <"$E2E_DIR/report.prn") - $(wc -c <"$E2E_DIR/earlier.prn"))) bytes of a part page"
  fi
  e2e_send Enter
  e2e_wait_for " Horizontal Adjustments "
  e2e_send Enter
  e2e_wait_for " Project Information "
  e2e_wait_for "Feed pump"
  e2e_signal USR1
  status=$(e2e_wait_exit)
  [ "$status" = 138 ] || e2e_fail "SIGUSR1: exit status $status, not 138 (ended by the signal)"
  e2e_expect_restored
  e2e_log "$dest: error 27, job kept, terminal restored"
done
e2e_pass
