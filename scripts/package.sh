#!/usr/bin/env bash
# Sets up, builds a release and makes the Debian package in build/package/; prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
cmake --preset release >/dev/null
cmake --build --preset release
mkdir -p build/package
rm -f build/package/*.deb
cpack --config build/release/CPackConfig.cmake -G DEB -B build/package >build/package/cpack.log 2>&1 ||
  { cat build/package/cpack.log >&2; exit 1; }
ls "$PWD"/build/package/*.deb
