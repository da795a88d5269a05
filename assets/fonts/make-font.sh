#!/usr/bin/env bash
# Rebuilds song.otf: the Song-style face of Noto Serif CJK SC cut down to the characters
# this program shows (every non-ASCII character in its sources, and printable ASCII).
# Needs Debian's fonts-noto-cjk and fonttools; run it after changing any text.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source_font=/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
{
  printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
  cat "$root"/scene/*.h "$root"/scene/*.cpp "$root"/app/*.cpp "$root"/assets/generator/*.cpp 2>/dev/null \
    | LC_ALL=C.UTF-8 grep -o '[^ -~]' | grep -v '^[[:space:]]*$' || true
} > "$chars"
# Face 2 of the collection is the Simplified Chinese one.
pyftsubset "$source_font" --font-number=2 --text-file="$chars" \
  --layout-features='*' --name-IDs='*' --no-hinting --desubroutinize \
  --output-file="$here/song.otf"
ls -l "$here/song.otf"
