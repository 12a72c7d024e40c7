#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` in the build folder makes korva_VERSION-1_ARCH.deb
# with the program, its PDF and CUPS printer module, the manual page (compressed), the
# copyright file and the package's change log, and dependencies that dpkg-shlibdeps found;
# lintian finds nothing to fix in it (no error, no warning); unpacked into a scratch root,
# its korva runs, finds its module (a print makes the report and its graph page) and man
# finds its page.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/print_helpers.sh"

build=$(dirname "$E2E_KORVA")
skip() {
  e2e_log "SKIP: $*"
  e2e_pass
  exit 0
}
[ -f "$build/CPackConfig.cmake" ] || skip "$build is not a CMake build folder with a package configuration"
for tool in cpack dpkg-deb dpkg-shlibdeps man; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (scripts/deps.sh installs cmake, dpkg-dev, man)"
done

# ---- Make it --------------------------------------------------------------------------
version=$("$E2E_KORVA" --version | awk '{ print $2 }')
arch=$(dpkg --print-architecture)
(cd "$build" && cpack -G DEB -B "$E2E_DIR/package") >"$E2E_DIR/cpack.log" 2>&1 ||
  e2e_fail "cpack -G DEB failed: $(tail -20 "$E2E_DIR/cpack.log")"
deb="$E2E_DIR/package/korva_${version}-1_${arch}.deb"
[ -f "$deb" ] || e2e_fail "no $(basename "$deb"): $(ls "$E2E_DIR/package")"

dpkg-deb -f "$deb" Package Version Architecture Depends >"$E2E_DIR/fields"
grep -qx "Version: $version-1" "$E2E_DIR/fields" || e2e_fail "not version $version-1: $(cat "$E2E_DIR/fields")"
depends=$(sed -n 's/^Depends: //p' "$E2E_DIR/fields")
# From the shared libraries: of korva (libc, ncurses) and of its module (cairo, libcups,
# libqpdf); SQLite, which korva loads at its first job file, is named by the package.
for library in libc6 libncursesw6 libcairo2 libcups2 libqpdf29 fonts-dejavu-core libsqlite3-0; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $library: $depends"
done
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$E2E_DIR/contents"
for file in ./usr/bin/korva "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/korva/korva_pdf_cups.so" \
  ./usr/share/man/man1/korva.1.gz ./usr/share/doc/korva/copyright ./usr/share/doc/korva/changelog.Debian.gz \
  ./usr/share/bash-completion/completions/korva; do
  grep -qxF "$file" "$E2E_DIR/contents" || e2e_fail "the package lacks $file: $(cat "$E2E_DIR/contents")"
done
# Nothing in the maintainer scripts: korva puts no library in the linker's path.
dpkg-deb -e "$deb" "$E2E_DIR/control"
for script in postinst postrm preinst prerm; do
  [ ! -e "$E2E_DIR/control/$script" ] || e2e_fail "the package has a $script: $(cat "$E2E_DIR/control/$script")"
done

# ---- lintian: no error and no warning ---------------------------------------------------
if command -v lintian >/dev/null 2>&1; then
  root_option=()
  [ "$(id -u)" = 0 ] && root_option=(--allow-root)
  lintian "${root_option[@]}" "$deb" >"$E2E_DIR/lintian" 2>&1 || e2e_fail "lintian: $(cat "$E2E_DIR/lintian")"
  ! grep -E '^[EW]:' "$E2E_DIR/lintian" || e2e_fail "lintian: $(cat "$E2E_DIR/lintian")"
else
  e2e_log "SKIP lintian: it is not installed (scripts/test.sh installs it)"
fi

# ---- Unpack it into a scratch root and run it ----------------------------------------
root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
[ "$("$root/usr/bin/korva" --version)" = "korva $version" ] || e2e_fail "the packaged korva does not tell its version"
page=$(MANPATH="$root/usr/share/man" man -w korva) || e2e_fail "man -w korva finds no page in the package"
[ "$page" = "$root/usr/share/man/man1/korva.1.gz" ] || e2e_fail "man -w korva found $page"
zcmp "$page" "$(cd "$(dirname "$0")/../.." && pwd)/doc/korva.1" || e2e_fail "the packaged manual page is not doc/korva.1"
E2E_KORVA="$root/usr/bin/korva"
print_start_example_job --printer "$E2E_DIR/packaged.pdf"
print_and_return
print_quit
pdfinfo "$E2E_DIR/packaged.pdf" | grep -q "^Pages: *2$" || e2e_fail "the packaged korva printed no report with its graph page"
[ ! -s "$E2E_DIR/stderr" ] || e2e_fail "the packaged korva wrote to standard error: $(cat "$E2E_DIR/stderr")"
e2e_pass
