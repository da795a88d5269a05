#!/usr/bin/env bash
# Builds the screenshot tool and writes the contact sheet, the bench screenshots and the
# report (a real PDF, rendered with pdftoppm) into
# docs/images/, from the pictures the generator draws now.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/shots}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target spectrolab-shots
mkdir -p docs/images
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime "$build/spectrolab-shots" docs/images
# The report as its PDF prints, at a size a page of documentation shows.
pdftoppm -r 100 -png -singlefile docs/images/report.pdf docs/images/report
rm -f docs/images/report.pdf
