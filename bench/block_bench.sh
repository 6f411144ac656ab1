#!/usr/bin/env bash
# A whole DURMEL run on a maximum block problem against the time its data file
# takes to read through the record facility alone: 999 groups of 25 + 25 persons,
# 20 dyadic variables, asymmetric block, univariate summary; one person record of
# 500 values per row under (500F3.0), about 75 MB.
#
#   bench/block_bench.sh [BUILD_DIR]    (default build/bench; configured and built here)
#
# The study is generated once (bench/data/block-max/, not under version control).
# Prints both times (best of 3 passes) and their ratio (goal: at most 3).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/bench}
study=$here/data/block-max
. "$here/timing.sh"

if [ ! -s "$study/block.dat" ]; then
  mkdir -p "$study"
  echo "generating $study"
  awk 'BEGIN { srand(2); for (r = 0; r < 999 * 50; r++) { line = "";
       for (v = 0; v < 500; v++) line = line sprintf("%3d", 1 + int(rand() * 9));
       print line } }' >"$study/block.dat"
  {
    printf '%-64s%-8s%-8s\n' "MAXIMUM BLOCK PROBLEM" "RATERS" "TARGETS"
    printf '252520999120 0000000 00000\n'
    for first in 1 9 17; do
      line=
      for v in $(seq "$first" $((first + 7))); do
        [ "$v" -le 20 ] && line=$line$(printf '%10s' "VAR$v")
      done
      echo "$line"
    done
    echo "(500F3.0)"
  } >"$study/block.set"
  printf 'block.set\nblock.dat\nblock.out\n' >"$study/QJD.IST"
fi
ls -l "$study/block.dat"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSR_FRONTENDS=OFF >/dev/null
cmake --build "$build" --target records_bench durmel -j6 >/dev/null

"$build/bench/records_bench" "$study/block.dat" 3 | tee "$build/block_read.txt"
read_time=$(awk '/^seconds/ { print $2 }' "$build/block_read.txt")

best_of_3 env -C "$study" "$build/durmel/durmel" >/dev/null
tail -n 1 "$study/block.out" | tr -d '\r'
printf 'facility reading the data alone: seconds %.4f\n' "$read_time"
printf 'durmel run end to end:            seconds %.4f\n' "$best_seconds"
printf 'ratio (run / reading) %.2f (goal: at most 3)\n' "$(echo "$best_seconds / $read_time" | bc -l)"
