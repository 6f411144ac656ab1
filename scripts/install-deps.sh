#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and xvfb-run for starting
# the front ends on a machine without a display, skipping those present.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev qt6-base-dev qt6-base-private-dev xvfb xauth python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or with sudo) to install the missing packages." >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
