#!/usr/bin/env bash
# Writing speed of the record facility against the Fortran runtime: 200,000 report
# lines of ten values under (3X,10F10.4).
#
#   bench/write_bench.sh [BUILD_DIR] [LINES]   (default build/bench, 200000)
#
# Prints values per second of both writers (best of 3 passes), how many times faster
# the facility writes, and whether the two files hold the same characters (the
# facility ends its lines in CR LF, the Fortran runtime in LF).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/bench}
lines=${2:-200000}
. "$here/timing.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSR_FRONTENDS=OFF >/dev/null
cmake --build "$build" --target write_bench -j8 >/dev/null
"$build/bench/write_bench" "$build/write_bench.out" "$lines" 3 | tee "$build/write_bench.txt"
ours=$(awk '/^seconds/ { print $2 }' "$build/write_bench.txt")

if command -v gfortran >/dev/null; then
  gfortran -O2 -o "$build/gfortran_write" "$here/gfortran_write.f90"
  best_of_3 "$build/gfortran_write" "$build/gfortran_write.out" "$lines"
  printf 'gfortran seconds %.4f values/s %.3e\n' "$best_seconds" "$(echo "$lines * 10 / $best_seconds" | bc -l)"
  printf 'ratio (gfortran time / facility time) %.2f (goal: at least 5)\n' "$(echo "$best_seconds / $ours" | bc -l)"
  if tr -d '\r' <"$build/write_bench.out" | cmp -s - "$build/gfortran_write.out"; then
    echo "the two files hold the same characters"
  else
    echo "the two files differ"
    exit 1
  fi
else
  echo "gfortran not installed: no ratio"
fi
