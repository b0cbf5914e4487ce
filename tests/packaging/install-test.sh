#!/usr/bin/env bash
# Installs the whole build into a temporary prefix, as `make install PREFIX=...` does, and uses it as
# a desktop and a user would: the installed program runs every installed example headless and
# prints what the build's program prints; the desktop entry, the MIME type and the manual page pass
# their tools; model files get their type by content; a C program builds against the installed
# library with pkg-config. A staged install (DESTDIR) puts the same files below the stage only.
#   install-test.sh BUILD_DIR SOURCE_DIR C_COMPILER [C_FLAGS]
set -euo pipefail
build=$1 source=$2 cc=$3 cflags=${4:-}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install-test: $*" >&2; exit 1; }
for tool in desktop-file-validate xmllint man pkg-config gio python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; }
share=$prefix/share

# What the program needs beside it, where it looks for it: <bin>/../share/simulation/NAME.
for f in bin/simulation bin/instrument-sim bin/tavolix-lasersim libexec/simulation/simulation-leser share/simulation/hilfe/kontexte.txt \
         share/simulation/hilfe/inhalt.html share/man/man1/simulation.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
diff -r "$source/docs/hilfe" "$share/simulation/hilfe" >/dev/null || fail "the installed help pages differ from docs/hilfe"
diff -r "$source/examples" "$share/simulation/beispiele" >/dev/null || fail "the installed examples differ from examples/"
if readelf -d "$prefix"/bin/* | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  fail "an installed program keeps a search path into the build tree"
fi

# The reading child of table imports starts from there (without arguments it names its use: 2).
status=0; "$prefix/libexec/simulation/simulation-leser" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "the installed simulation-leser does not start (status $status)"

# The installed program runs each installed example headless, with the build's results.
examples=("$share"/simulation/beispiele/*.SML)
[ ${#examples[@]} -ge 4 ] || fail "only ${#examples[@]} examples installed"
cd "$tmp"
for model in "${examples[@]}"; do
  name=$(basename "$model")
  out=$("$prefix/bin/simulation" --batch "$model" --csv "$tmp/$name.csv" 2>&1) || fail "--batch $name: $out"
  [ "$out" = "$("$build/app/simulation" --batch "$source/examples/$name" 2>&1)" ] ||
    fail "the installed program computes $name otherwise:
$out"
  [ "$(head -c 2 "$tmp/$name.csv")" = "t;" ] || fail "--csv of $name wrote no header row"
done

# Desktop entry: valid, and naming the installed program, icon and model type.
desktop=$share/applications/simulation.desktop
desktop-file-validate "$desktop" || fail "simulation.desktop does not validate"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "simulation %f" ] || fail "Exec is $(key Exec)"
[ -n "$(key Comment)" ] && [ "$(key Name)" = Simulation ] || fail "the entry lacks its name or comment"
mime_xml=$share/mime/packages/simulation.xml
typ=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime_xml")
[ "$(key MimeType)" = "$typ;" ] || fail "the entry opens $(key MimeType), the MIME file defines $typ"
[ -e "$share/icons/hicolor/scalable/apps/$(key Icon).svg" ] || fail "no scalable icon $(key Icon)"
xmllint --noout "$share/icons/hicolor/scalable/apps/simulation.svg" || fail "the SVG icon is not well-formed XML"
python3 - "$share/icons/hicolor" <<'EOF' || fail "a PNG icon is missing or not of its folder's size"
import pathlib, struct, sys
hicolor = pathlib.Path(sys.argv[1])
sizes = [16, 24, 32, 48, 64, 128, 256]
for n in sizes:
    data = (hicolor / f"{n}x{n}/apps/simulation.png").read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (n, n), n
EOF

# MIME type: well-formed, taken in by the prefix's database (the install refreshed it), and a model
# is recognised by its root element, while a multimedia presentation with the same extension is not.
xmllint --noout "$mime_xml" || fail "the MIME file is not well-formed XML"
[ -e "$share/mime/${typ}.xml" ] || fail "the install did not refresh the MIME database in $share/mime"
grep -qx " Simulation $typ" "$share/mime/XMLnamespaces" || fail "the root element Simulation is not registered"
printf '<?xml version="1.0"?>\n<smil xmlns="http://www.w3.org/2001/SMIL20/Language"><body/></smil>\n' >"$tmp/film.sml"
cp "${examples[0]}" "$tmp/modell.sml"
content_type() {
  XDG_DATA_HOME=$tmp/leer XDG_DATA_DIRS=$share:/usr/share gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
[ "$(content_type "${examples[0]}")" = "$typ" ] || fail "an example is of type $(content_type "${examples[0]}")"
[ "$(content_type "$tmp/modell.sml")" = "$typ" ] || fail "a model named .sml is of type $(content_type "$tmp/modell.sml")"
[ "$(content_type "$tmp/film.sml")" != "$typ" ] || fail "a presentation file was taken for a model"

# Manual page: renders without a warning and documents exactly the options of --help.
page=$share/man/man1/simulation.1.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$tmp/man.txt" 2>"$tmp/man.err" || fail "man -l failed"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "the manual page renders with warnings"; }
grep -q "^OPTIONEN" "$tmp/man.txt" || fail "the manual page has no OPTIONEN"
# (Long options; the page also names -h, the short form of --help.)
documented=$(sed -n '/^OPTIONEN/,/^[A-ZÄÖÜ]/p' "$tmp/man.txt" | grep -oE -- '^ {7}--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)
offered=$("$prefix/bin/simulation" --help | grep -oE -- '^--[a-z-]+' | sort -u)
[ -n "$offered" ] && [ "$documented" = "$offered" ] || fail "the manual page documents
$documented
but --help lists
$offered"

# A C program against the installed library, through pkg-config.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cat >"$tmp/version.c" <<'EOF'
#include <stdio.h>
#include <tavolix.h>
int main(void) {
  char text[32];
  if (GetDLLVersion(text, sizeof text) != ERR_NOERROR) return 1;
  printf("%s\n", text);
  return 0;
}
EOF
# shellcheck disable=SC2046,SC2086  # flag lists
"$cc" $cflags -Wall -Wextra -Werror "$tmp/version.c" $(pkg-config --cflags --libs tavolix) -o "$tmp/version" ||
  fail "a C program does not build against the installed library"
version=$(LD_LIBRARY_PATH=$prefix/lib "$tmp/version") || fail "the program against the installed library failed"
[ "$version" = "$(pkg-config --modversion tavolix).0" ] || fail "the installed library reports version $version"

# A staged install: the same files below DESTDIR, and no caches made for a machine that is not this one.
DESTDIR=$tmp/stage cmake --install "$build" --prefix /opt/simulation >/dev/null 2>&1 || fail "the staged install failed"
[ -x "$tmp/stage/opt/simulation/bin/simulation" ] || fail "the staged install has no program"
[ ! -e "$tmp/stage/opt/simulation/share/mime/mime.cache" ] || fail "the staged install built a MIME cache"
[ -e "$tmp/stage/opt/simulation/share/mime/packages/simulation.xml" ] || fail "the staged install lacks the MIME type"

echo "install-test: program, examples, help, desktop entry, icons, MIME type, manual page and library installed and working"
