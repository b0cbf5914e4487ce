#!/usr/bin/env bash
# The core's folders depend in one direction; an include that runs back up is a design fault.
# Each rule: a folder and the folders its sources must not include from. No core file includes Qt.
set -u
core="$1"
status=0
forbid() {
  local folder="$1"; shift
  [ -d "$core/$folder" ] || return 0
  for up in "$@"; do
    hits=$(grep -rnE "#include\s+\"$up/" "$core/$folder" 2>/dev/null)
    if [ -n "$hits" ]; then
      echo "core/$folder must not include from core/$up:"; echo "$hits"; status=1
    fi
  done
}
forbid base expressions model blocks pascal output persistence listing tables measurement native
forbid expressions model blocks pascal output persistence listing tables measurement native
forbid model blocks pascal output persistence listing tables measurement native
for leaf in blocks pascal output; do forbid "$leaf" persistence listing tables measurement native; done
# The compiler of a run's steps reads the prepared run and the terms; nothing reads it back.
for upper in persistence listing tables measurement; do forbid "$upper" native; done
forbid native pascal persistence listing tables measurement
qt=$(grep -rnE '#include\s+<Q' "$core" 2>/dev/null)
if [ -n "$qt" ]; then echo "the core must not include Qt:"; echo "$qt"; status=1; fi
[ $status -eq 0 ] && echo "core layering: every include runs downwards"
exit $status
