#!/bin/sh
# The shared library must export exactly the functions the public header declares: no more (no
# internal C++ symbol leaks), no fewer.
# usage: check-exports.sh LIBRARY HEADER
set -eu
lib=$1
header=$2
expected=$(mktemp)
actual=$(mktemp)
trap 'rm -f "$expected" "$actual"' EXIT
sed -n 's/^TAVOLIX_API [a-z0-9_]* \([A-Za-z0-9_]*\)(.*/\1/p' "$header" | sort >"$expected"
nm -D --defined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort -u >"$actual"
if [ "$(wc -l <"$expected")" -lt 1 ]; then
  echo "no declarations found in $header" >&2
  exit 1
fi
if ! diff -u "$expected" "$actual"; then
  echo "exported names differ from the header (- header only, + library only)" >&2
  exit 1
fi
echo "$(wc -l <"$actual") exported names match the header"
