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
# A family name of its own: a system that has Noto Serif CJK installed must not lend the
# program its faces (a real bold among them) in place of this one, or the pictures and the
# captions would look different from one machine to the next.
/usr/bin/python3 - "$here/song.otf" <<'PY'
import sys
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
# Without its language forms (locl): they draw a figure after a Latin letter as another
# glyph than after a Chinese one, by the text's script and the locale's language, and a
# PDF reader cannot tell such a glyph's character, so the report's figures would not
# read back. One glyph a character, whatever the context.
gsub = font["GSUB"].table
for script in gsub.ScriptList.ScriptRecord:
    systems = [script.Script.DefaultLangSys] + [r.LangSys for r in script.Script.LangSysRecord]
    for system in filter(None, systems):
        system.FeatureIndex = [i for i in system.FeatureIndex
                               if gsub.FeatureList.FeatureRecord[i].FeatureTag != "locl"]
        system.FeatureCount = len(system.FeatureIndex)
family, postscript = "Spectrolab Song", "SpectrolabSong-Regular"
for record in font["name"].names:
    if record.nameID in (1, 16):
        record.string = family
    elif record.nameID == 4:
        record.string = family
    elif record.nameID in (3, 6):
        record.string = postscript
if "CFF " in font:
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FamilyName, top.FullName = family, family
font.save(sys.argv[1])
PY
ls -l "$here/song.otf"
