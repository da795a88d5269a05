#!/usr/bin/env bash
# A poor environment around the program: XDG_RUNTIME_DIR unset, missing, not a folder,
# not writable or open to everyone; a locale without UTF-8. In each the program runs
# as in a good one: the same title window, the same Chinese instruction text pixel for
# pixel, the same Chinese message box, and a clean exit. (No display at all is
# test_command_line.sh.)
. "$(dirname "$0")/lib.sh"

INSTRUCTIONS=353x361+656+40  # the instruction text
signature() { "$CONVERT" "$1" -crop "$2" +repage -format '%#' info:; }

# run_case NAME [VAR=VALUE | -u VAR]...: one run of the program under env with these
# changes; sets TEXT (the instruction text's signature) and BOX (the message box's).
run_case() {
  local name=$1 id shot
  shift
  start_app "$@"
  open_bench "$name"
  TEXT=$(signature "$OUT/$name.png" $INSTRUCTIONS)

  # Pressing the empty stage brings up the hint box, centred on the bench.
  xdotool mousemove 372 404 click 1
  wait_until 30 "the hint box ($name)" box_shown
  id=$(boxes | head -n 1)
  [ "$(xdotool getwindowname "$id")" = 提示 ] ||
    fail "$name: the box is titled '$(xdotool getwindowname "$id")'"
  # Let the box paint: its area stops changing.
  read -r bx by bw bh <<<"$(geometry "$id")"
  shot=$(screenshot "$name-box")
  box_painted() {
    local previous
    previous=$(signature "$shot" "${bw}x${bh}+$bx+$by")
    shot=$(screenshot "$name-box")
    [ "$(signature "$shot" "${bw}x${bh}+$bx+$by")" = "$previous" ] &&
      [ "$(signature "$shot" "${bw}x${bh}+$bx+$by")" != "$(signature "$OUT/$name.png" "${bw}x${bh}+$bx+$by")" ]
  }
  wait_until 30 "the hint box painted ($name)" box_painted
  BOX="${bw}x${bh}+$bx+$by $(signature "$shot" "${bw}x${bh}+$bx+$by")"
  xdotool windowfocus --sync "$id" key Return
  wait_until 30 "the hint box to close ($name)" no_box

  "$XCLOSE" "$(window_id Form1)"
  wait_for_exit
  [ "$APP_STATUS" = 0 ] || fail "$name: the program ended with status $APP_STATUS: $(cat "$OUT/app.log")"
}

start_x
run_case reference -u LC_ALL LANG=C.UTF-8
reference_text=$TEXT
reference_box=$BOX

blocked=$(mktemp -d)
chmod 500 "$blocked"
open_to_all=$(mktemp -d)
chmod 777 "$open_to_all"
cases=(
  "no-runtime-dir -u XDG_RUNTIME_DIR"
  "missing-runtime-dir XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR/does/not/exist"
  "runtime-dir-is-a-file XDG_RUNTIME_DIR=/dev/null"
  "runtime-dir-unwritable XDG_RUNTIME_DIR=/proc/self"
  "runtime-dir-read-only XDG_RUNTIME_DIR=$blocked"
  "runtime-dir-open-to-all XDG_RUNTIME_DIR=$open_to_all"
  "lang-c -u LC_ALL -u LC_CTYPE LANG=C"
  "lc-all-posix LC_ALL=POSIX"
  "uninstalled-locale LC_ALL=zh_CN.GB18030"
  "everything-wrong -u XDG_RUNTIME_DIR LC_ALL=C LANG=C"
)
for c in "${cases[@]}"; do
  read -r -a words <<<"$c"
  run_case "${words[@]}"
  [ "$TEXT" = "$reference_text" ] || fail "${words[0]}: the instruction text is drawn differently"
  [ "$BOX" = "$reference_box" ] || fail "${words[0]}: the hint box differs ($BOX, expected $reference_box)"
  echo "${words[0]}: ok"
done
rm -rf "$blocked" "$open_to_all"
echo "bad environment: ok"
