#!/usr/bin/env bash
# Paths and names of job files. A $HOME reached through a symbolic link keeps the last
# job (SIGHUP, then --resume brings it back), in a folder made 0700 and a file made 0600.
# A last-job file that is another name of a job (a hard link) is refused, and that job is
# left as it was. --history and --print follow a link named, once. Another name of a job
# that a KORVA has open (a hard link) is refused by --history and --print, which make
# nothing beside it, and the open job's log stays its own. A log of another file's is
# said by --history. A failed write to standard output is exit status 1 and a line.
. "$(dirname "$0")/lib.sh" "$@"

quit() {
  e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
  local status
  status=$(e2e_wait_exit)
  [ "$status" = 0 ] || e2e_fail "quit: exit status $status"
}
mode() { stat -c %a "$1"; }

# A linked home: the real folder elsewhere, the state folder made 0755 beforehand.
mkdir -p "$E2E_DIR/real/home/.local/state/korva"
chmod 0755 "$E2E_DIR/real/home/.local/state/korva"
ln -s "$E2E_DIR/real/home" "$E2E_DIR/home"
E2E_ENV=(-u XDG_STATE_HOME "HOME=$E2E_DIR/home")
last="$E2E_DIR/real/home/.local/state/korva/last.korva"
e2e_start_job
e2e_type "Acme Mill"; e2e_send Enter
e2e_wait_row 7 "Engineer"
e2e_signal HUP
[ "$(e2e_wait_exit)" = 129 ] || e2e_fail "SIGHUP: exit status"
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "the linked home: $(cat "$E2E_DIR/stderr")"
[ -f "$last" ] || e2e_fail "no last-job file at $last"
[ "$(mode "$(dirname "$last")")" = 700 ] || e2e_fail "the state folder is $(mode "$(dirname "$last")")"
[ "$(mode "$last")" = 600 ] || e2e_fail "the last-job file is $(mode "$last")"
e2e_start_job --resume
e2e_wait_row 6 "Company             Acme Mill"
quit
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "--resume: $(cat "$E2E_DIR/stderr")"

# --history and --print through a link to the job.
ln -s "$last" "$E2E_DIR/named.korva"
"$E2E_KORVA" --history "$E2E_DIR/named.korva" >"$E2E_DIR/out" 2>"$E2E_DIR/err" ||
  e2e_fail "--history of a link: $(cat "$E2E_DIR/err")"
grep -q "0 passes" "$E2E_DIR/out" || e2e_fail "--history of a link: $(cat "$E2E_DIR/out")"
set +e
"$E2E_KORVA" --print "$E2E_DIR/named.korva" --printer "$E2E_DIR/page.prn" 2>"$E2E_DIR/err"
status=$?
set -e
[ "$status" = 2 ] && grep -q "no pass to print" "$E2E_DIR/err" || e2e_fail "--print of a link: $(cat "$E2E_DIR/err")"

# The last-job file a hard link to a job: refused, the job as it was.
cp "$last" "$E2E_DIR/pump7.korva"
rm "$last"
ln "$E2E_DIR/pump7.korva" "$last"
before=$(sha256sum "$E2E_DIR/pump7.korva")
e2e_start_job
quit
grep -qF "korva: this run's job was kept in memory only: $E2E_DIR/home/.local/state/korva/last.korva: a file with another name, a hard link (KORVA writes its own file only)" \
  "$E2E_DIR/stderr" || e2e_fail "a hard-linked last-job file: $(cat "$E2E_DIR/stderr")"
[ "$(sha256sum "$E2E_DIR/pump7.korva")" = "$before" ] || e2e_fail "the hard-linked job was changed"
rm "$last"

# Another name of an open job.
E2E_ENV=()
job="$E2E_DIR/a.korva"
other="$E2E_DIR/b.korva"
e2e_start_job --job "$job"
e2e_type "Acme Pulp"; e2e_send Enter
e2e_wait_row 7 "Engineer"
ln "$job" "$other"
for option in --history --print; do
  set +e
  "$E2E_KORVA" "$option" "$other" --printer "$E2E_DIR/page.prn" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  set -e
  [ "$status" = 2 ] || e2e_fail "$option of another name: exit status $status"
  [ "$(cat "$E2E_DIR/err")" = "korva: $other: open in another KORVA by another name (a hard link): its history is read by that name" ] ||
    e2e_fail "$option of another name said: $(cat "$E2E_DIR/err")"
  for side in -wal -shm -journal; do [ ! -e "$other$side" ] || e2e_fail "$option of another name made $other$side"; done
done
"$E2E_KORVA" --history "$job" >/dev/null || e2e_fail "--history of the open job by its name failed"
kill -KILL "$(e2e_pid)"
e2e_wait_exit >/dev/null
[ -s "$job-wal" ] || e2e_fail "the killed run left no log"
e2e_start_job --job "$job"
e2e_wait_row 6 "Company             Acme Pulp"
quit
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "the killed run's log was not taken in: $(cat "$E2E_DIR/stderr")"

# A log of another file's beside a job: --history leaves it out and says so. (The log of
# a copy that lost the job's pass, left by a killed run.)
python3 - "$E2E_DIR/pump7.korva" "$E2E_DIR/copy.korva" <<'PY'
import os, shutil, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO pass VALUES (1, '2026-12-22T09:00:00+01:00', 1, 1)")
db.commit()
db.close()
shutil.copyfile(sys.argv[1], sys.argv[2])
db = sqlite3.connect(sys.argv[2])
db.execute("DELETE FROM pass")
db.commit()
shutil.copyfile(sys.argv[2] + "-wal", sys.argv[1] + "-wal")
os._exit(0)
PY
"$E2E_KORVA" --history "$E2E_DIR/pump7.korva" >/dev/null 2>"$E2E_DIR/err" || e2e_fail "--history with a foreign log"
[ "$(cat "$E2E_DIR/err")" = "korva: $E2E_DIR/pump7.korva: a log beside it belongs to another file and was left out" ] ||
  e2e_fail "--history with a foreign log said: $(cat "$E2E_DIR/err")"

# Standard output that cannot be written.
expect_write_error() {  # WHY COMMAND...
  local why=$1 status
  shift
  set +e
  "$@" 2>"$E2E_DIR/err"
  status=$?
  set -e
  [ "$status" = 1 ] || e2e_fail "$*: exit status $status"
  [ "$(cat "$E2E_DIR/err")" = "korva: standard output: $why" ] || e2e_fail "$*: said $(cat "$E2E_DIR/err")"
}
expect_write_error "Bad file descriptor" "$E2E_KORVA" --history "$job" >&-
expect_write_error "No space left on device" "$E2E_KORVA" --history "$job" --csv >/dev/full
expect_write_error "No space left on device" "$E2E_KORVA" --help >/dev/full
expect_write_error "Bad file descriptor" "$E2E_KORVA" --version >&-
e2e_pass
