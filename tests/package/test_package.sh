#!/usr/bin/env bash
# The Debian package as a school's technician gets it: built by cpack, free of lintian
# errors, its desktop entry and metainfo valid, every file where the desktop looks for it,
# the version the same everywhere, and the program it carries working from a tree the
# package was extracted into: its version, a refused option, the title window under a
# private X server, and the line and status when that server goes away.
set -euo pipefail
: "${CPACK_CONFIG:?CPackConfig.cmake of the build}"
: "${CPACK:=cpack}"

here=$(cd "$(dirname "$0")" && pwd)
# The end-to-end helpers, run on the extracted program.
work=${E2E_OUT:-/tmp/spectrolab-e2e}/test_package/package
rm -rf "$work"
mkdir -p "$work"
root=$work/root
SPECTROLAB=$root/usr/bin/spectrolab
. "$here/../e2e/lib.sh"

"$CPACK" --config "$CPACK_CONFIG" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"

# lintian: errors fail; warnings are listed for a person to read.
status=0
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>"$work/lintian-stderr.txt" || status=$?
[ "$status" = 0 ] || fail "lintian (status $status): $(cat "$work/lintian.txt" "$work/lintian-stderr.txt")"
grep '^W:' "$work/lintian.txt" || echo "lintian: no warnings"

dpkg -x "$deb" "$root"
app_id=$(basename "$root"/usr/share/applications/*.desktop .desktop)
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
man_page=$root/usr/share/man/man1/spectrolab.1.gz
doc=$root/usr/share/doc/spectrolab
for file in "$SPECTROLAB" "$desktop" "$metainfo" "$man_page" "$doc/copyright" \
  "$doc/changelog.gz" "$doc/LICENSE" "$doc/fonts/LICENSE.txt" \
  "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -s "$file" ] || fail "the package lacks ${file#"$root"}"
done

desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
appstreamcli validate --no-net "$metainfo" >"$work/metainfo.txt" 2>&1 ||
  fail "appstreamcli: $(cat "$work/metainfo.txt")"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
# Both languages: whatever the desktop and a software centre show in English, they also
# show in Simplified Chinese.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=." "$desktop" && grep -q "^$key\[zh_CN\]=." "$desktop" ||
    fail "the desktop entry lacks $key in English or in Chinese"
done
for tag in name summary; do
  grep -q "<$tag xml:lang=\"zh_CN\">" "$metainfo" || fail "the metainfo lacks a Chinese $tag"
done
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")
[ "$(grep -c '<p>' <<<"$description")" = "$(grep -c '<p xml:lang="zh_CN">' <<<"$description")" ] ||
  fail "the metainfo's description has a paragraph without its Chinese"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another desktop entry"

# One version everywhere: the package's, the program's, the newest release in the
# metainfo, the changelog's and the manual page's.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$SPECTROLAB" --version)" = "spectrolab $version" ] ||
  fail "the program says '$("$SPECTROLAB" --version)', the package $version"
grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | grep -qF "\"$version\"" ||
  fail "the metainfo's newest release is not $version"
zcat "$doc/changelog.gz" | head -n 1 | grep -qF "spectrolab ($version)" ||
  fail "the changelog's newest entry is not $version"
zcat "$man_page" | grep '^\.TH' | grep -qF "spectrolab $version" ||
  fail "the manual page is not for $version"

# The manual page reads without a warning and says what --help says: every option and
# every exit status.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" >"$work/man.txt" 2>"$work/man-warnings.txt"
[ ! -s "$work/man-warnings.txt" ] || fail "man: $(cat "$work/man-warnings.txt")"
"$SPECTROLAB" --help >"$work/help.txt"
for option in $(grep -o -- '--[a-z-]*' "$work/help.txt" | sort -u); do
  grep -qF -- "$option" "$work/man.txt" || fail "the manual page lacks $option"
done
for status in $(sed -n '/^Exit status/,/^$/p' "$work/help.txt" | grep -o '^  [0-9]*'); do
  sed -n '/^EXIT STATUS/,/^[A-Z]/p' "$work/man.txt" | grep -qE "^ +$status( |\$)" ||
    fail "the manual page lacks exit status $status"
done

# Each icon is the size its folder says; the SVG draws what the PNGs show.
for size in 16 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
  [ -s "$icon" ] || fail "the package lacks the $size px icon"
  [ "$(/usr/bin/identify -format %wx%h "$icon")" = "${size}x$size" ] || fail "the $size px icon is not $size px"
done
rsvg-convert -w 256 -h 256 "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  -o "$work/svg-256.png"
difference=$({ /usr/bin/compare -metric RMSE "$work/svg-256.png" \
  "$root/usr/share/icons/hicolor/256x256/apps/$app_id.png" null: 2>&1 || true; } |
  sed 's/.*(\(.*\))/\1/')
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' ||
  fail "the SVG icon differs from the PNG one (RMSE $difference)"

# The extracted program.
status=0
"$SPECTROLAB" --no-such-option 2>"$work/refused.txt" || status=$?
[ "$status" = 64 ] || fail "an unknown option: status $status, expected 64"

start_x
start_app
wait_until 60 "the title window" window_shown Form2
title=$(window_id Form2)
# The desktop matches windows to the entry by their class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
window_class=$(xprop -id "$title" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$window_class" = "$wm_class" ] ||
  fail "the title window's class is '$window_class', the desktop entry's $wm_class"
read -r x y w h <<<"$(geometry "$title")"
# The laboratory photo: painted, so many colours.
title_painted() {
  [ "$("$CONVERT" "$(screenshot title)" -crop "${w}x$h+$x+$y" -format %k info:)" -gt 1000 ]
}
wait_until 30 "the title window painted" title_painted

kill "$XVFB_PID"
wait "$XVFB_PID" || true
XVFB_PID=""
wait_for_exit
[ "$APP_STATUS" = 2 ] || fail "the display went away: status $APP_STATUS, expected 2"
[ "$(cat "$OUT/app.log")" = "spectrolab: lost the connection to the display" ] ||
  fail "the display went away: printed '$(cat "$OUT/app.log")'"
echo "package: ok"
