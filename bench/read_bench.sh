#!/usr/bin/env bash
# Reading speed of the record facility against the Fortran runtime on the data file
# of a maximum round-robin problem: 999 groups of 25 persons, one record of 500
# values per person under (500F3.0), about 37 MB.
#
#   bench/read_bench.sh [BUILD_DIR]    (default build/bench; configured and built here)
#
# The data file is generated once (bench/data/, not under version control). Prints
# values per second of both readers (best of 3 passes) and, where gfortran is
# installed, how many times faster the facility reads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/bench}
. "$here/timing.sh"
data=$here/data/max-problem.dat

if [ ! -s "$data" ]; then
  mkdir -p "$here/data"
  echo "generating $data"
  awk 'BEGIN { srand(1); for (r = 0; r < 999 * 25; r++) { line = "";
       for (v = 0; v < 500; v++) line = line sprintf("%3d", int(rand() * 100));
       print line } }' >"$data"
fi
ls -l "$data"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSR_FRONTENDS=OFF >/dev/null
cmake --build "$build" --target records_bench -j8 >/dev/null
"$build/bench/records_bench" "$data" 3 | tee "$build/records_bench.txt"
ours=$(awk '/^seconds/ { print $2 }' "$build/records_bench.txt")

if command -v gfortran >/dev/null; then
  gfortran -O2 -o "$build/gfortran_read" "$here/gfortran_read.f90"
  best_of_3 "$build/gfortran_read" "$data" >"$build/gfortran_read.txt"
  tail -n 1 "$build/gfortran_read.txt"  # the last of the three passes
  values=$(awk '/^records/ { print $2 * 500 }' "$build/records_bench.txt")
  printf 'gfortran seconds %.4f values/s %.3e\n' "$best_seconds" "$(echo "$values / $best_seconds" | bc -l)"
  printf 'ratio (gfortran time / facility time) %.2f (goal: at least 5)\n' "$(echo "$best_seconds / $ours" | bc -l)"
else
  echo "gfortran not installed: no ratio"
fi
