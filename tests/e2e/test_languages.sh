#!/usr/bin/env bash
# The language in the real program: the locale chooses it at start (English for a German
# locale, Chinese for a Chinese one and for C), --lang overrides it, and Ctrl+L switches it
# while a message box is open: the bench behind the box changes, the box stays as it was and
# closes with Enter, the stage keeps its prism and the notebook its readings.
. "$(dirname "$0")/lib.sh"

start_x

# --- Which language the program starts in, as its --verbose line says. ---
starts_in() {  # starts_in CODE ENVIRONMENT... [-- ARGUMENTS...]
  local code=$1 changes=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do changes+=("$1") && shift; done
  [ $# -gt 0 ] && shift
  APP_ARGS=(--zoom 1 --verbose "$@")
  start_app -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG "${changes[@]}"
  wait_until 60 "the title window" window_shown Form2
  "$XCLOSE" "$(window_id Form2)"
  wait_for_exit
  grep -qx "spectrolab: speaking $code" "$OUT/app.log" ||
    fail "${changes[*]} $*: started speaking $(grep -o 'speaking .*' "$OUT/app.log" || echo nothing)"
}
starts_in en LANG=de_DE.UTF-8
starts_in zh LANG=zh_CN.UTF-8
starts_in zh LANG=C
starts_in zh
starts_in en LANGUAGE=en_GB:zh
starts_in en LC_ALL=fr_FR.UTF-8 LANG=zh_CN.UTF-8
starts_in zh LANG=de_DE.UTF-8 -- --lang zh
starts_in en LANG=zh_CN.UTF-8 -- --lang=en

# --- Switching with a box open. ---
INSTRUCTIONS=360x240+656+40
NOTEBOOK=360x163+660+533
STAGE=120x120+320+350
APP_ARGS=(--zoom 1 --lang zh)
start_app
open_bench
# Readings of the grating at 12 in the notebook, then the prism on the stage.
grating_at_12
click_changes 364 308 1 $NOTEBOOK "the readings written down"
click_changes 372 404 1 $STAGE "the grating back in the tray"
click_changes 148 156 1 $STAGE "the prism on the stage"
chinese=$(area_now $INSTRUCTIONS)
notebook=$(area_now $NOTEBOOK)
stage=$(area_now $STAGE)
screenshot chinese >/dev/null

# The prism again: a box says it is already on. Ctrl+L in the box.
click 148 156
wait_until 30 "the box: the prism is already on" box_shown
box=$(boxes | head -n 1)
[ "$(xdotool getwindowname "$box")" = 警告 ] || fail "a box titled '$(xdotool getwindowname "$box")'"
xdotool windowfocus --sync "$box" key ctrl+l
wait_until 30 "the bench behind the box in English" differs $INSTRUCTIONS "$chinese"
screenshot switched-under-the-box >/dev/null
[ "$(boxes | head -n 1)" = "$box" ] || fail "the box did not stay"
[ "$(xdotool getwindowname "$box")" = 警告 ] || fail "the box's title changed"
differs $NOTEBOOK "$notebook" || fail "the notebook did not change language"
xdotool windowfocus --sync "$box" key Return
wait_until 30 "the box to close" no_box
same $STAGE "$stage" || fail "the stage changed"

# The next box comes in English.
click 148 156
answer_box Warning next-box-in-english

# Back with Ctrl+L on the bench: the bench as it was, the notebook's readings in it.
xdotool key ctrl+l
wait_until 30 "the bench back in Chinese" same $INSTRUCTIONS "$chinese"
same $NOTEBOOK "$notebook" || fail "the notebook is not as it was"
same $STAGE "$stage" || fail "the stage is not as it was"
expect_no_box "after switching back"

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "languages: ok"
