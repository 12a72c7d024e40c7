#!/usr/bin/env bash
# The last-job file and its folder are KORVA's own: a symbolic link planted in their place
# is refused with a message, what it points at is left exactly as it was, and the run goes
# on with the job kept in memory only.
. "$(dirname "$0")/lib.sh" "$@"

target="$E2E_DIR/passwd"
printf 'root:x:0:0:root:/root:/bin/bash\n' >"$target"
before=$(sha256sum <"$target")
mkdir -p "$E2E_DIR/state/korva"
ln -s "$target" "$E2E_DIR/state/korva/last.korva"

e2e_start_job
e2e_type "Acme Mill"; e2e_send Enter
e2e_wait_row 7 "Engineer"
e2e_screen_lacks " Job Not Saved " || e2e_fail "a save was tried through the link"
e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "quit: exit status $status"
[ "$(sha256sum <"$target")" = "$before" ] || e2e_fail "the file behind the link was changed"
[ -L "$E2E_DIR/state/korva/last.korva" ] || e2e_fail "the link was replaced"
expected="korva: this run's job was kept in memory only: $E2E_DIR/state/korva/last.korva: a symbolic link (KORVA writes its own file only)"
[ "$(cat "$E2E_DIR/stderr")" = "$expected" ] || e2e_fail "korva said: $(cat "$E2E_DIR/stderr")"
for side in -wal -shm -journal; do
  [ ! -e "$E2E_DIR/state/korva/last.korva$side" ] || e2e_fail "last.korva$side was made"
done
e2e_pass
