#!/usr/bin/env bash
# Sets up, builds a release and starts the simulation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target spectrolab
exec build/release/spectrolab
