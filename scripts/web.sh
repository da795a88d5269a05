#!/usr/bin/env bash
# Builds the bench as one self-contained HTML file and prints its path: the desktop build's
# picture generator draws the pictures and its measure of the font is compiled in,
# Emscripten compiles the core and the web front end,
# and web/pack.mjs inlines the module, the pictures and the font (see docs/web.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web >&2

cmake --preset release >/dev/null
cmake --build --preset release --target spectrolab-artgen spectro_forms >&2
PICTURES=$PWD/build/web/pictures
env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$PWD/build/release/runtime" \
  build/release/spectrolab-artgen "$PICTURES" assets/fonts/song.otf >&2

# Debian's Emscripten works offline from its frozen cache, with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build/web -DSPECTRO_PICTURES="$PICTURES" \
  -DSPECTRO_FONT_MEASURE="$PWD/build/release/font_measure.cpp" >/dev/null
cmake --build build/web -j2 >&2
echo "$PWD/build/web/spectrolab.html"
