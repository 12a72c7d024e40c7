#!/usr/bin/env bash
# Files that --job and --history refuse: a one-line message naming the file and why, exit
# status 2, and the file byte for byte as it was (and nothing made beside it).
. "$(dirname "$0")/lib.sh" "$@"

work="$E2E_DIR/files"
mkdir -p "$work"
restore_modes() { chmod -R u+w "$work" 2>/dev/null || true; }
trap 'restore_modes; e2e_cleanup' EXIT

printf 'Pump 7: 4 mils of shims under the front feet\n' >"$work/notes.korva"
python3 - "$work" <<'PY'
import sqlite3, sys
work = sys.argv[1]
other = sqlite3.connect(work + "/invoices.korva")
other.execute("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)")
other.execute("INSERT INTO invoices VALUES (1, 9.5)")
other.commit()
PY
# A job file of a later format, and two good job files made read-only.
for name in newer readonly inside/job; do
  mkdir -p "$(dirname "$work/$name.korva")"
  "$E2E_KORVA" --history "$work/$name.korva" >/dev/null 2>&1 && e2e_fail "--history of a missing file succeeded"
done
e2e_start_job --job "$work/newer.korva"
e2e_type "Acme Mill"; e2e_send Enter
e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the first job did not end"
cp "$work/newer.korva" "$work/readonly.korva"
cp "$work/newer.korva" "$work/inside/job.korva"
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("PRAGMA user_version = 7"); c.commit()' \
  "$work/newer.korva"
chmod 0444 "$work/readonly.korva"
chmod 0555 "$work/inside"

check() {  # FILE MESSAGE-AFTER-"FILE: " [history (refused by --history too) | open]
  local file=$1 why=$2 also=${3:-} before status
  before=$(sha256sum "$file")
  set +e
  "$E2E_KORVA" --job "$file" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  set -e
  [ "$status" = 2 ] || e2e_fail "--job $file: exit status $status"
  [ "$(cat "$E2E_DIR/err")" = "korva: $file: $why" ] || e2e_fail "--job $file said: $(cat "$E2E_DIR/err")"
  [ ! -s "$E2E_DIR/out" ] || e2e_fail "--job $file wrote to standard output"
  if [ "$also" = history ]; then
    set +e
    "$E2E_KORVA" --history "$file" --csv >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    status=$?
    set -e
    [ "$status" = 2 ] || e2e_fail "--history $file: exit status $status"
    [ "$(cat "$E2E_DIR/err")" = "korva: $file: $why" ] || e2e_fail "--history $file said: $(cat "$E2E_DIR/err")"
  fi
  [ "$(sha256sum "$file")" = "$before" ] || e2e_fail "$file was changed"
  [ "$also" = open ] && return 0  # the running korva has its log beside the file
  local side
  for side in -wal -shm -journal; do [ ! -e "$file$side" ] || e2e_fail "$file$side was made"; done
}

check "$work/notes.korva" "not a KORVA job file (not an SQLite database)" history
check "$work/invoices.korva" "not a KORVA job file (an SQLite database of something else)" history
check "$work/newer.korva" "written by a newer KORVA (job file format 7; this one reads format 4)" history
check "$work/readonly.korva" "the file is read-only"
check "$work/inside/job.korva" \
  "the folder $work/inside is read-only (the job file needs a writable folder for its journal)"
"$E2E_KORVA" --history "$work/readonly.korva" | grep -q "0 passes" || e2e_fail "--history of a read-only job failed"

# A job that another KORVA has open.
e2e_start_job --job "$work/open.korva"
check "$work/open.korva" "open in another KORVA (a job is kept by one program at a time)" open
e2e_screen_has " Project Information " || e2e_fail "the first korva did not go on"
e2e_send F10; e2e_wait_for "EXIT NOW (Y/N)"; e2e_type "y"; e2e_send Enter
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "the first korva did not end"
e2e_pass
