#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, render, end-to-end and the Debian package on
# a release build, then the unit and render tests and the random mouse sequences again
# under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

cmake --preset release
cmake --build --preset release
ctest --preset release

cmake --preset asan
cmake --build --preset asan --target unit_tests render_tests spectrolab-chaos
ctest --preset asan
