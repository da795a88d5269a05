#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, render, end-to-end and the Debian package on
# a release build, the page built from it (build/web/spectrolab.html) in headless
# chromium, then the unit and render tests and the random mouse sequences again under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

cmake --preset release
cmake --build --preset release
ctest --preset release

scripts/web.sh
ctest --test-dir build/web --output-on-failure

cmake --preset asan
cmake --build --preset asan --target unit_tests render_tests spectrolab-chaos
ctest --preset asan
