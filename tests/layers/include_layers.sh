#!/usr/bin/env bash
# Every #include in src/ points down the folder ranks or stays in its own folder, and the
# outside libraries stay in the one folder that owns each. Prints each include that breaks
# a rule and fails if there is one.
set -u
src=${1:?usage: include_layers.sh SRC_DIR}
declare -A rank=([job]=0 [compute]=1 [platform]=1 [printer]=1 [store]=1 [screen]=2 [history]=2 [input]=3
                 [dialogs]=4 [forms]=5 [validate]=5 [results]=5 [report]=5 [calc]=5 [tools]=5 [app]=6)
declare -A owner=([curses.h]=platform [ncurses.h]=platform [ncursesw/curses.h]=platform
                  [sqlite3.h]=store [cups/cups.h]=printer [cairo.h]=printer [cairo-pdf.h]=printer
                  [gmpxx.h]=compute [gmp.h]=compute [qpdf/QPDF.hh]=printer [qpdf/QPDFExc.hh]=printer
                  [qpdf/QPDFObjectHandle.hh]=printer [qpdf/Buffer.hh]=printer)
bad=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  case $rel in */*) from=${rel%%/*} ;; *) from=app ;; esac  # main.cpp sits above app/
  if [ -z "${rank[$from]+x}" ]; then echo "$rel: folder $from has no rank"; bad=1; continue; fi
  while IFS= read -r line; do
    target=$(sed -E 's/^#include ["<]([^">]+)[">].*/\1/' <<<"$line")
    case $line in
      '#include "'*)
        to=${target%%/*}
        if [ "$to" = "$target" ] || [ -z "${rank[$to]+x}" ]; then
          echo "$rel: $line names no ranked folder"; bad=1
        elif [ "$to" != "$from" ] && [ "${rank[$to]}" -ge "${rank[$from]}" ] && [ "$rel" != main.cpp ]; then
          echo "$rel: $line points up or sideways ($from ${rank[$from]} -> $to ${rank[$to]})"; bad=1
        fi ;;
      *)
        if [ -n "${owner[$target]+x}" ] && [ "${owner[$target]}" != "$from" ]; then
          echo "$rel: $line belongs to ${owner[$target]}/ only"; bad=1
        fi ;;
    esac
  done < <(grep -E '^#include ' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
[ "$bad" -eq 0 ] && echo "includes: every one points down or within its folder"
exit "$bad"
