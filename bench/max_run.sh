#!/usr/bin/env bash
# The largest round-robin problem end to end: 999 groups of 25 persons, 20 dyadic
# variables, self measures, effect estimates, multivariate summary; once without and
# once with the jackknife.
#
#   bench/max_run.sh [BUILD_DIR]    (default build/bench; configured and built here)
#
# Generates the study once under bench/data/ (the data file of read_bench.sh), then
# prints the best of 3 times of reading the data file alone through the record
# facility, of the run without and with the jackknife, their ratios and each run's
# peak memory. Goals: the run within 3 times the reading, the jackknife run within
# 2 times the run, and below 16 MB. Then the largest block problem, by block_bench.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/bench}
data=$here/data/max-problem.dat
work=$build/max-run
. "$here/timing.sh"

if [ ! -s "$data" ]; then
  mkdir -p "$here/data"
  echo "generating $data"
  awk 'BEGIN { srand(1); for (r = 0; r < 999 * 25; r++) { line = "";
       for (v = 0; v < 500; v++) line = line sprintf("%3d", int(rand() * 100));
       print line } }' >"$data"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSR_FRONTENDS=OFF >/dev/null
cmake --build "$build" --target records_bench kestav -j8 >/dev/null

mkdir -p "$work"
names=$(for v in $(seq 1 20); do printf '%10s' "$(printf 'VAR%02d' "$v")"; done)
for jk in 0 1; do
  printf '%s\r\n' "MAXIMUM ROUND-ROBIN PROBLEM: 999 GROUPS OF 25, 20 VARIABLES" \
    "2520999${jk}120 010000 200000  0" "${names:0:80}" "${names:80:80}" "${names:160:40}" \
    "(500F3.0)" >"$work/max$jk.set"
done
ln -sf "$data" "$work/max.dat"

best_of_3 "$build/bench/records_bench" "$data" 1 >/dev/null
tread=$best_seconds
cd "$work"
printf 'max0.set\nmax.dat\nmax0.out\n' >QJ.IST
best_of_3 "$build/kestav/kestav" >/dev/null
trun=$best_seconds mrun=$peak
printf 'max1.set\nmax.dat\nmax1.out\n' >QJ.IST
best_of_3 "$build/kestav/kestav" >/dev/null
tjk=$best_seconds mjk=$peak
for report in max0.out max1.out; do grep -q 'END OF PROCESSING FOR 999 GROUPS' "$report"; done
printf 'reading the data alone   %6.2f s\n' "$tread"
printf 'run without jackknife    %6.2f s  %6.2f x reading (goal 3)   peak %s\n' \
  "$trun" "$(echo "$trun / $tread" | bc -l)" "$mrun"
printf 'run with jackknife       %6.2f s  %6.2f x the run (goal 2)   peak %s\n' \
  "$tjk" "$(echo "$tjk / $trun" | bc -l)" "$mjk"

echo "largest block problem (999 groups of 25 + 25 persons, 20 variables, asymmetric):"
bash "$here/block_bench.sh" "$build" | tail -3
