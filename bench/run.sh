#!/usr/bin/env bash
# Prints the time of one field's commit to a job file, of a print into a PDF early and late
# in a run, then korva's terminal figures
# beside dialog's (installs dialog and python3 if missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
need=""
command -v dialog >/dev/null 2>&1 || need="$need dialog"
command -v python3 >/dev/null 2>&1 || need="$need python3"
if [ -n "$need" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install first: sudo apt-get install -y$need" >&2
    exit 1
  fi
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
fi
if [ ! -x "$root/build/korva" ] || [ ! -x "$root/build/bench/korva_store_bench" ] ||
   [ ! -x "$root/build/bench/korva_pdf_print_bench" ]; then
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target korva korva_store_bench korva_pdf_print_bench -j "$(nproc)" >/dev/null
fi
# The job file on the disk of the build folder (not a tmpfs /tmp, where a sync is free).
"$root/build/bench/korva_store_bench" "$root/build"
echo
# 400 prints into one PDF, on the same disk.
"$root/build/bench/korva_pdf_print_bench" 400 "$root/build/bench-report.pdf"
rm -f "$root/build/bench-report.pdf"
echo
exec python3 "$root/bench/terminal_bench.py"
