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
(cd "$run" && "$root/build/release/kestav/kestav") || true
echo
echo "Report: $run/$(sed -n 3p "$run/QJ.IST" | tr -d '\r')"
