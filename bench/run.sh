#!/usr/bin/env bash
# Prints every figure of the bench beside its target, "met" or "missed": the time of one
# field's commit to a job file, of prints into one PDF early and late in a run, then
# korva's terminal figures side by side with dialog's and whiptail's (installs dialog,
# whiptail, GNU time and the pyte terminal emulator when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
need=""
command -v dialog >/dev/null 2>&1 || need="$need dialog"
command -v whiptail >/dev/null 2>&1 || need="$need whiptail"
[ -x /usr/bin/time ] || need="$need time"
# The first python3 that has pyte: the one on PATH, else Debian's own.
python=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import pyte' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || need="$need python3 python3-pyte"
if [ -n "$need" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install first: sudo apt-get install -y$need" >&2
    exit 1
  fi
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
  [ -n "$python" ] || python=/usr/bin/python3
fi
targets="korva korva_pdf_cups korva_store_bench korva_pdf_print_bench korva_bench_job"
missing=""
for t in korva korva_pdf_cups.so bench/korva_store_bench bench/korva_pdf_print_bench bench/korva_bench_job; do
  [ -e "$root/build/$t" ] || missing=yes
done
if [ -n "$missing" ]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$root/build" --target $targets -j "$(nproc)" >/dev/null
fi
# The job file on the disk of the build folder (not a tmpfs /tmp, where a sync is free).
"$root/build/bench/korva_store_bench" "$root/build"
echo
# 400 prints into one PDF, on the same disk.
"$root/build/bench/korva_pdf_print_bench" 400 "$root/build/bench-report.pdf"
rm -f "$root/build/bench-report.pdf"
echo
exec "$python" "$root/bench/terminal_bench.py"
