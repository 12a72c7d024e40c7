#!/usr/bin/env bash
# Packaging: `cmake --install` puts korva, its PDF and CUPS printer module, its manual page
# and its bash completion where they belong, and the installed korva prints a PDF; the
# manual page renders without warnings and agrees with the program (every option of
# --help, the version). Rendering needs man(1) or groff's nroff; without either that part
# is skipped with a message (scripts/deps.sh installs groff-base).
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

page=$(cd "$(dirname "$0")/../.." && pwd)/doc/korva.1
[ -f "$page" ] || e2e_fail "no manual page at $page"

# ---- cmake --install ------------------------------------------------------------------
build=$(dirname "$E2E_KORVA")
prefix="$E2E_DIR/prefix"
if [ -f "$build/cmake_install.cmake" ]; then
  cmake --install "$build" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
  [ -x "$prefix/bin/korva" ] || e2e_fail "cmake --install put no executable korva in bin/"
  [ -f "$prefix/share/man/man1/korva.1.gz" ] || e2e_fail "cmake --install put no korva.1.gz in share/man/man1/"
  zcmp -s "$prefix/share/man/man1/korva.1.gz" "$page" || e2e_fail "the installed manual page is not doc/korva.1"
  cmp -s "$(dirname "$page")/../completion/korva" "$prefix/share/bash-completion/completions/korva" ||
    e2e_fail "cmake --install put no bash completion in share/bash-completion/completions/"
  "$prefix/bin/korva" --version >/dev/null || e2e_fail "the installed korva does not run"
  modules=$(find "$prefix" -path "*/lib*/korva/korva_pdf_cups.so")
  [ -n "$modules" ] || e2e_fail "cmake --install put no korva_pdf_cups.so in lib*/korva/"
  ldd "$prefix/bin/korva" | grep -qE "libcairo|libfontconfig|libcups" && e2e_fail "korva itself links cairo, fontconfig or libcups"
  # The installed program finds its module: a print becomes a page of the PDF.
  korva_built=$E2E_KORVA
  E2E_KORVA="$prefix/bin/korva"
  print_start_example_job --printer "$E2E_DIR/installed.pdf"
  print_and_return
  print_quit
  pdfinfo "$E2E_DIR/installed.pdf" | grep -q "^Pages: *2$" || e2e_fail "the installed korva printed no report with its graph page"
  [ ! -s "$E2E_DIR/stderr" ] || e2e_fail "the installed korva wrote to standard error: $(cat "$E2E_DIR/stderr")"
  E2E_KORVA=$korva_built
else
  e2e_log "SKIP cmake --install: $build is not a CMake build directory"
fi

# ---- The manual page as a reader sees it ------------------------------------------------
rendered="$E2E_DIR/korva.txt" warnings="$E2E_DIR/warnings"
if command -v man >/dev/null 2>&1 && command -v groff >/dev/null 2>&1; then
  MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -E UTF-8 -l -P cat "$page" >"$rendered" 2>"$warnings" ||
    e2e_fail "man -l failed: $(cat "$warnings")"
elif command -v nroff >/dev/null 2>&1; then
  nroff -man -ww -Tutf8 "$page" >"$rendered" 2>"$warnings" || e2e_fail "nroff failed: $(cat "$warnings")"
else
  e2e_log "SKIP rendering the manual page: neither man nor nroff is installed (apt-get install groff-base)"
  e2e_pass
  exit 0
fi
[ ! -s "$warnings" ] || e2e_fail "the manual page renders with warnings: $(cat "$warnings")"
# Without overstrike (bold, underline): plain text to search.
sed -i 's/.\x08//g' "$rendered"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS"; do
  grep -q "^$section" "$rendered" || e2e_fail "the manual page has no $section section"
done

# ---- The manual page agrees with the program --------------------------------------------
"$E2E_KORVA" --help >"$E2E_DIR/help"
help_options=$(grep -oE -- '--[a-z][a-z-]+' "$E2E_DIR/help" | sort -u)
[ -n "$help_options" ] || e2e_fail "--help names no options"
for option in $help_options; do
  grep -qF -- "$option" "$rendered" || e2e_fail "$option is in --help but not in the manual page"
done
# And every option the manual page describes is one the program knows.
page_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' "$rendered" | grep -oE -- '--[a-z][a-z-]+' | sort -u)
for option in $page_options; do
  grep -qxF -- "$option" <<<"$help_options" || e2e_fail "the manual page describes $option, which --help does not know"
done
version=$("$E2E_KORVA" --version | awk '{ print $2 }')
grep -qF "korva $version" "$rendered" || e2e_fail "the manual page is not for korva $version"
e2e_pass
