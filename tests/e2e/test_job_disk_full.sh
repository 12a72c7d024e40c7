#!/usr/bin/env bash
# A save that fails because the disk is full: a window says the job could not be saved and
# why, the program goes on, and once there is room again the next save keeps everything,
# as the next start after SIGKILL shows. The disk is a small tmpfs, which needs root and a
# system that lets this test mount one; elsewhere the test says so and passes (the unit
# tests fail a save through a file replaced behind the program's back).
. "$(dirname "$0")/lib.sh" "$@"

disk="$E2E_DIR/disk"
mkdir -p "$disk"
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=1m korva-e2e-disk "$disk" 2>"$E2E_DIR/mount.err"; then
  e2e_log "SKIP: no small tmpfs to fill (needs root and mount): $(cat "$E2E_DIR/mount.err" 2>/dev/null)"
  e2e_pass
  exit 0
fi
trap 'umount -l "$disk" 2>/dev/null || true; e2e_cleanup' EXIT
job="$disk/job.korva"

e2e_start_job --job "$job"
e2e_type "Acme Mill"; e2e_send Enter
e2e_wait_row 7 "Engineer"
# Every byte of the disk taken.
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true
e2e_type "J. Smith"; e2e_send Enter
e2e_wait_for " Job Not Saved "
e2e_wait_for "The job could not be saved in"
e2e_wait_for "$job"
e2e_wait_for "database or disk is full"
e2e_send Space
e2e_wait_gone " Job Not Saved "
e2e_wait_row 7 "Engineer            J. Smith"
e2e_wait_row 25 "UNSAVED"
e2e_type "Pump 7"; e2e_send Enter  # still full: no window again, the mark stays
e2e_wait_row 9 "Stationary Equip"
e2e_wait_idle
e2e_screen_lacks " Job Not Saved " || e2e_fail "the window came again while the disk stayed full"
e2e_row_has 25 "UNSAVED" || e2e_fail "the soft-key line does not say UNSAVED"

rm -f "$disk/filler"
e2e_type "Motor"; e2e_send Enter
e2e_wait_row 10 "Moveable Equip"
e2e_wait_idle
e2e_screen_lacks " Job Not Saved " || e2e_fail "the save failed with room on the disk"
! e2e_row_has 25 "UNSAVED" || e2e_fail "the mark stayed after a save that succeeded"

e2e_signal KILL
e2e_wait_exit >/dev/null

e2e_start_job --job "$job"
e2e_wait_row 6 "Company             Acme Mill"
e2e_wait_row 7 "Engineer            J. Smith"
e2e_wait_row 8 "Project Title       Pump 7"
e2e_wait_row 9 "Stationary Equip    Motor"

# Full again: the window comes back at the first failure, and F10 says since when the job
# is not saved before it asks; quitting anyway ends with status 1 and says what is lost.
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true
e2e_send Enter Enter Enter Enter
e2e_type "Feed pump"; e2e_send Enter
e2e_wait_for " Job Not Saved "
e2e_send Space
e2e_wait_gone " Job Not Saved "
e2e_send F10
e2e_wait_for "The job could not be saved since"
e2e_screen_lacks "EXIT NOW (Y/N)" || e2e_fail "the quit question came before the window"
e2e_send Space
e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
status=$(e2e_wait_exit)
[ "$status" = 1 ] || e2e_fail "quitting unsaved: exit status $status"
grep -q "^korva: $job: the job could not be saved since [0-9][0-9]:[0-9][0-9] (.*); not in the file: 1 value (moveableEquipment)$" \
  "$E2E_DIR/stderr" || e2e_fail "standard error: $(cat "$E2E_DIR/stderr")"

# A good job on a full disk is refused in the user's words, and the file and its folder
# are left as they were: no empty log or index beside it.
rm -f "$disk/filler"
python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).close()' "$job"
[ ! -e "$job-wal" ] || e2e_fail "the job kept its log"
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true
listing() { (cd "$disk" && ls -A && sha256sum job.korva); }
before=$(listing)
set +e
"$E2E_KORVA" --job "$job" </dev/null >/dev/null 2>"$E2E_DIR/err"
status=$?
set -e
[ "$status" = 2 ] || e2e_fail "--job on a full disk: exit status $status"
[ "$(cat "$E2E_DIR/err")" = "korva: $job: the disk is full" ] || e2e_fail "--job on a full disk said: $(cat "$E2E_DIR/err")"
[ "$(listing)" = "$before" ] || e2e_fail "the folder changed: $(listing)"
e2e_pass
