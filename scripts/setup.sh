#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing, with "package",
# packaging) needs.
# Packages already installed are skipped, so a second run does nothing.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev libgif-dev)
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libx11-dev xvfb xauth xdotool imagemagick x11-utils)
  # The package's checks: validators, lintian, the SVG icon drawn for comparison.
  packages+=(dpkg-dev desktop-file-utils appstream lintian librsvg2-bin)
fi
if [ "${1:-}" = package ]; then
  packages+=(dpkg-dev)  # dpkg-shlibdeps finds the package's dependencies
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
