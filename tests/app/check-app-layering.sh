#!/usr/bin/env bash
# The program's window families depend in one direction, so that their includes form no circle:
# common <- dialogs, tables, editors, equations <- graphics <- sheet <- main. No family below main includes
# the main window: what a window needs of it comes in through an interface.
set -u
app="$1"
status=0
forbid() {
  local folder="$1"; shift
  [ -d "$app/$folder" ] || return 0
  for other in "$@"; do
    # Only headers of the app's family count: the core has a folder "tables" of its own.
    hits=$(grep -rnE "#include\s+\"$other/" "$app/$folder" 2>/dev/null | while IFS= read -r hit; do
      header=$(printf '%s\n' "$hit" | sed -E 's/.*#include[[:space:]]+"([^"]+)".*/\1/')
      [ -f "$app/$header" ] && printf '%s\n' "$hit"
    done)
    if [ -n "$hits" ]; then
      echo "app/$folder must not include from app/$other:"; echo "$hits"; status=1
    fi
  done
}
forbid common dialogs tables editors equations graphics sheet main measuring
forbid dialogs tables editors equations graphics sheet main measuring
forbid tables dialogs editors equations graphics sheet main measuring
forbid editors dialogs tables equations graphics sheet main measuring
forbid equations dialogs tables editors graphics sheet main measuring
forbid measuring dialogs editors equations graphics sheet main
forbid graphics dialogs editors equations sheet main measuring
forbid sheet dialogs tables editors equations graphics main measuring
# Every source sits in a family folder.
loose=$(find "$app" -maxdepth 1 -name '*.cpp' ! -name main.cpp -o -maxdepth 1 -name '*.h')
if [ -n "$loose" ]; then echo "sources outside a window family folder:"; echo "$loose"; status=1; fi
[ $status -eq 0 ] && echo "app layering: every include runs downwards"
exit $status
