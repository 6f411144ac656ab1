#!/usr/bin/env bash
# Builds KESTAV and runs it on the bundled example study; prints where the report is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target kestav
run=$root/build/example
rm -rf "$run" && mkdir -p "$run"
cp "$root"/examples/roundrobin/* "$run"/
status=0
(cd "$run" && "$root/build/release/kestav/kestav") || status=$?
echo
report=$run/$(sed -n 3p "$run/QJ.IST" | tr -d '\r')
if [ -f "$report" ]; then echo "Report: $report"; else echo "No report was written ($report)"; fi
if [ "$status" -ne 0 ]; then
  echo "KESTAV ended with exit status $status (see the report and the messages above)" >&2
  exit "$status"
fi
