#!/usr/bin/env bash
# Builds the page (scripts/web.sh) and prints its figures beside their floors in headless
# chromium: navigation to the first drawn frame against a blank page with one canvas, the
# answer to a telescope press, and the tab's peak memory against the blank page.
# PERF_RUNS sets the runs of the first two (default 15); PERF_WEB_BEFORE names an older build
# measured beside it, PERF_WEB_SECTIONS (say, 3,4) the sections run (perf/web.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh perf >&2
scripts/web.sh >/dev/null
exec node perf/web.mjs "${PERF_RUNS:-15}"
