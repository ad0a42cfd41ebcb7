#!/usr/bin/env bash
# demo.sh - builds the program (Release) and runs refresh mode on the example
# position examples/rechteck the way the desktop starts it: in the position's
# folder, with a relative identifier and the desktop's folders in the
# environment. The example is copied into build-release/demo first so that
# the repository stays clean. Prints where the output list is, renders it as
# a PDF beside it (k7-vevrender) and prints where that is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DK7_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target k7-velta k7-vevrender

demo=$root/build-release/demo/rechteck
rm -rf "$demo"
mkdir -p "$(dirname "$demo")"
cp -r examples/rechteck "$demo"
data=$demo/DATA
[ -d "$root/data" ] && data=$root/data

cd "$demo"
set +e
env ZIRU="$demo/ZIRU" DATA="$data" DRAM="$demo/DRAM" TEMP="$demo/TEMP" \
    CUROB_PRIVAT_DATAPATH="$demo/PRIVAT" K7_LOG="$demo/k7.log" \
    "$root/build-release/frame/k7-velta" R001 0 1 1 -refresh
code=$?
set -e

echo "k7-velta refresh mode ended with exit code $code (1 is the normal end)"
if [ -f k7.log ]; then
  echo "log of the run (code page 850):"
  iconv -f CP850 -t UTF-8 k7.log 2>/dev/null | sed 's/^/  /' || sed 's/^/  /' k7.log
fi
if [ -f R001_01.VEV ]; then
  echo "output list: $demo/R001_01.VEV"
  # The pictures of the list (the forces' coordinate system "kos_lasten")
  # come from the program folder ZIRU, as when the program shows the list.
  if env ZIRU="$demo/ZIRU" DATA="$data" "$root/build-release/frame/k7-vevrender" R001_01.VEV R001_01.pdf; then
    echo "output list as PDF: $demo/R001_01.pdf"
  else
    echo "the output list could not be rendered as PDF"
  fi
else
  echo "no output list was written: the log above says why"
fi
[ "$code" -eq 1 ]
