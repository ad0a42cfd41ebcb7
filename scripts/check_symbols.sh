#!/usr/bin/env bash
# check_symbols.sh BUILD_DIR - fails when one global function or variable is
# defined in two places of the program's folder libraries. The program links
# its libraries as one group, where a second definition in another archive
# member can silently lose against the first: a leftover temporary version of
# a routine would then shadow the real one without a link error.
set -euo pipefail
build=${1:-build}
mapfile -t archives < <(find "$build" -name 'lib*.a' ! -name 'libk7_test_main.a' ! -name 'libk7_bench_main.a' | sort)
dups=$(for a in "${archives[@]}"; do
         nm --defined-only -g "$a" 2>/dev/null |
           awk -v lib="$a" -F' ' '$2 ~ /^[TDBR]$/ { sub(/^[0-9a-f]+ [TDBR] /, ""); print lib "\t" $0 }'
       done | awk -F'\t' '{ n[$2]++; where[$2] = where[$2] " " $1 } END { for (s in n) if (n[s] > 1) print s " :" where[s] }')
if [ -n "$dups" ]; then
  echo "symbols defined more than once:"
  echo "$dups" | c++filt
  exit 1
fi
echo "symbols: no duplicate definitions in ${#archives[@]} libraries"
