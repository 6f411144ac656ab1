#!/usr/bin/env bash
# Builds KESTAV and DURMEL and runs each on its bundled example study (the round-robin
# study of examples/roundrobin/ and the block study of examples/block/), each in a
# copy under build/example/; prints where the reports are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target kestav durmel

# run ENGINE EXAMPLE POINTERFILE: runs the engine in a fresh copy of the example.
failed=0
run() {
  local engine=$1 example=$2 pointer=$3 dir=$root/build/example/$2 status=0
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$root"/examples/"$example"/* "$dir"/
  (cd "$dir" && "$root/build/release/$engine/$engine") || status=$?
  echo
  local report=$dir/$(sed -n 3p "$dir/$pointer" | tr -d '\r')
  if [ -f "$report" ]; then echo "Report: $report"; else echo "No report was written ($report)"; fi
  if [ "$status" -ne 0 ]; then
    echo "${engine^^} ended with exit status $status (see the report and the messages above)" >&2
    failed=$status
  fi
}
run kestav roundrobin QJ.IST
run durmel block QJD.IST
exit "$failed"
