#!/usr/bin/env bash
# Installs the library's components from a build tree into a temporary prefix and uses them as an
# outside user would: the example program is built once through pkg-config and once through the CMake
# package, and both run against the installed simulator. The README must show that same program.
#   install-test.sh BUILD_DIR SOURCE_DIR C_COMPILER [C_FLAGS]
set -euo pipefail
build=$1 source=$2 cc=$3 cflags=${4:-}

tmp=$(mktemp -d)
sim_pid=
cleanup() {
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

prefix=$tmp/prefix
for component in tavolix tavolix-dev tavolix-sim; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

# The shared object with its soname link and development link, and nothing pointing into the build.
so=$(find "$prefix" -name 'libtavolix.so.1.*' -type f)
[ -n "$so" ] || fail "no libtavolix.so.1.* installed"
libdir=$(dirname "$so")
[ "$(readlink "$libdir/libtavolix.so")" = libtavolix.so.1 ] || fail "libtavolix.so is not a link to libtavolix.so.1"
[ "$(readlink "$libdir/libtavolix.so.1")" = "$(basename "$so")" ] || fail "libtavolix.so.1 is not a link to $so"
readelf -d "$so" | grep -q 'Library soname: \[libtavolix.so.1\]' || fail "soname is not libtavolix.so.1"
if readelf -d "$so" "$prefix/bin/tavolix-lasersim" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  fail "an installed file keeps a search path into the build tree"
fi
for f in include/tavolix.h bin/tavolix-lasersim; do [ -e "$prefix/$f" ] || fail "$f not installed"; done
for f in tavolixConfig.cmake tavolixConfigVersion.cmake; do
  [ -e "$libdir/cmake/tavolix/$f" ] || fail "$f not installed"
done

example=$source/tavolix/examples/first_values.c
python3 - "$source/README.md" "$example" <<'EOF' || fail "README.md does not show tavolix/examples/first_values.c as it is"
import sys
readme, example = (open(p, encoding="utf-8").read() for p in sys.argv[1:3])
shown = "".join(("    " + line if line.strip() else line) for line in example.splitlines(True))
sys.exit(0 if shown in readme else 1)
EOF

# Built through pkg-config.
export PKG_CONFIG_PATH=$libdir/pkgconfig
[ "$(pkg-config --modversion tavolix)" = 1.0.0 ] || fail "pkg-config reports version $(pkg-config --modversion tavolix)"
# shellcheck disable=SC2046,SC2086  # flags are word lists
"$cc" $cflags -Wall -Wextra -Werror "$example" $(pkg-config --cflags --libs tavolix) -o "$tmp/by-pkg-config"

# Built through the CMake package, which also puts the library's folder into the program's run path.
mkdir "$tmp/consumer"
cp "$example" "$tmp/consumer/"
cat >"$tmp/consumer/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(consumer C)
find_package(tavolix 1.0 CONFIG REQUIRED)
add_executable(by-cmake first_values.c)
target_link_libraries(by-cmake PRIVATE Tavolix::tavolix)
EOF
cmake -S "$tmp/consumer" -B "$tmp/consumer/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$cflags" >"$tmp/consumer.log" 2>&1 ||
  { cat "$tmp/consumer.log"; fail "the CMake package was not found"; }
cmake --build "$tmp/consumer/build" >>"$tmp/consumer.log" 2>&1 || { cat "$tmp/consumer.log"; fail "build through CMake"; }

# Both against the installed simulator, whose values are 0, 7, 14, ... after "Dat_Out_On".
"$prefix/bin/tavolix-lasersim" --data off >"$tmp/sim.out" &
sim_pid=$!
for _ in $(seq 200); do grep -q '^PTY ' "$tmp/sim.out" && break; sleep 0.05; done
pty=$(awk '$1 == "PTY" { print $2 }' "$tmp/sim.out")
[ -n "$pty" ] || fail "the simulator printed no pty"
expected=$(awk 'BEGIN { print "LaskoC-10, range 10 mm"
  for (n = 0; n < 10; ++n) printf "%d %.4f\n", 7 * n, (7 * n * 1.02 / 16368 - 0.01) * 10 }')
for program in "LD_LIBRARY_PATH=$libdir $tmp/by-pkg-config" "$tmp/consumer/build/by-cmake"; do
  # shellcheck disable=SC2086  # an assignment for env, then the program
  out=$(env $program "$pty") || fail "$program failed: $out"
  [ "$out" = "$expected" ] || fail "$program printed:
$out"
done
echo "install-test: installed library, header, pkg-config file, CMake package and simulator work"
