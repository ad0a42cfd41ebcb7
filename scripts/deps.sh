#!/usr/bin/env bash
# deps.sh - installs the Debian packages the build needs when they are missing.
set -euo pipefail
packages=(cmake g++ make pkg-config libcminpack-dev libgtest-dev libgmock-dev
          libbenchmark-dev libpng-dev libfreetype-dev fonts-dejavu-core
          libcairo2-dev poppler-utils libsdl2-dev libx11-dev
          xvfb xdotool x11-apps imagemagick p7zip-full)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
