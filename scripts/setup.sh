#!/usr/bin/env bash
# Installs the Debian packages that building needs; with "test", what testing needs too
# (the package's checks included); with "package", what packaging needs; and with "perf",
# what testing and the benchmarks need.
# Packages already installed are skipped, so a second run does nothing.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev libgif-dev)
case "${1:-}" in
  test | perf)
    packages+=(libgtest-dev libx11-dev xvfb xauth xdotool imagemagick x11-utils openbox)
    # The package's checks: validators, lintian, the SVG icon drawn for comparison.
    packages+=(dpkg-dev desktop-file-utils appstream lintian librsvg2-bin)
    ;;&
  perf) packages+=(hyperfine libbenchmark-dev python3) ;;
  package) packages+=(dpkg-dev) ;;  # dpkg-shlibdeps finds the package's dependencies
esac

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
