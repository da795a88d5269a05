#!/usr/bin/env bash
# The whole experiment in the real window, as the instruction text lists it, with real
# mouse events: lamp and prism; level the cross images with screw a; bring them up to
# the upper hair with the elevation screw; read both vernier windows at the two
# measuring positions; then the grating, the slit and the grating's positions. Every
# step keeps a screenshot in the test output for a person to look at.
#
# Click points are pixels (twips / 15) inside the hotspots of the scene, chosen where no
# control in front of the hotspot covers it at that telescope position.
#
# In a language, zh (the default) or en: the program starts with --lang, the boxes are
# answered by their titles in it, and the notebook works out the same results.
E2E_VARIANT=${1:-}
. "$(dirname "$0")/lib.sh"

LANGUAGE_CODE=${1:-zh}
case $LANGUAGE_CODE in
  zh) NOTE=提示 WARNING=警告 ;;
  en) NOTE=Note WARNING=Warning ;;
  *) fail "no language '$LANGUAGE_CODE'" ;;
esac
APP_ARGS+=(--lang "$LANGUAGE_CODE")
RESULTS="$OUT/results.txt"
rm -f "$RESULTS"
NOTEBOOK=360x163+660+533

CROSS=c04000   # the reflected cross image
HAIR=836       # the vertical hair's columns are 836 and 837
step_no=0

# shot NAME: a screenshot named after the step, numbered in order, its path in SHOT.
shot() {
  step_no=$((step_no + 1))
  SHOT=$(screenshot "$(printf '%02d-%s' "$step_no" "$1")")
}
# answer TITLE NAME: the message box expected now, kept as a numbered screenshot.
answer() {
  step_no=$((step_no + 1))
  answer_box "$1" "$(printf '%02d-%s' "$step_no" "$2")"
}

# The rows (or columns) of a picture's area where a colour is found: "first-last", or
# empty when the colour is not there. Area: WIDTHxHEIGHT+X+Y.
rows_of() {
  "$CONVERT" "$1" -crop "$3" +repage -depth 8 txt:- |
    awk -v colour="#$2" -v top="${3##*+}" -F'[,: ]+' 'NR > 1 && tolower($0) ~ tolower(colour) {
      y = $2 + top; if (n == 0 || y < lo) lo = y; if (y > hi) hi = y; n++ }
      END { if (n) print lo "-" hi }'
}
cols_of() {
  local left=${3#*+}
  left=${left%%+*}
  "$CONVERT" "$1" -crop "$3" +repage -depth 8 txt:- |
    awk -v colour="#$2" -v left="$left" -F'[,: ]+' 'NR > 1 && tolower($0) ~ tolower(colour) {
      x = $1 + left; if (n == 0 || x < lo) lo = x; if (x > hi) hi = x; n++ }
      END { if (n) print lo "-" hi }'
}
FIELD=240x180+720+320  # the field of view and a margin round it

# Dark pixels in an area: how much text is written there.
ink() {
  "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
UPPER_READING=81x33+320+264  # the upper reading, beside the upper vernier window
LOWER_READING=81x33+328+504  # the lower reading, beside the lower one

start_x
start_app SPECTROLAB_RESULTS="$RESULTS"
open_bench probe
shot bench
BLANK_UPPER=$(ink "$SHOT" $UPPER_READING)
BLANK_LOWER=$(ink "$SHOT" $LOWER_READING)

# --- 1. Switch the mercury lamp on, put the prism on the stage. ---
click_changes 180 380 1 40x40+80+390 "the lamp's glow"
click_changes 148 156 1 120x120+320+350 "the prism on the stage"
shot lamp-and-prism; s=$SHOT
# Facing the collimator the telescope sees no reflection of the cross.
[ -z "$(rows_of "$s" $CROSS $FIELD)" ] || fail "a cross image at position 10"

# --- 2. Level the two faces' cross images with screw a. ---
# Right presses turn the telescope towards the first face: 10, 5 (no grating: it jumps),
# 4, 3, 2. At 2 the first face's image stands on the vertical hair, low in the field.
for from in 10 5 4 3; do turn $from 3; done
shot telescope-at-2; s=$SHOT
[ "$(cols_of "$s" $CROSS $FIELD)" = 820-853 ] || fail "cross at columns $(cols_of "$s" $CROSS $FIELD)"
[ "$(rows_of "$s" $CROSS $FIELD)" = 416-449 ] || fail "cross at rows $(rows_of "$s" $CROSS $FIELD)"
# The elevation screw refuses until the images are level.
click 484 216 3
answer $NOTE elevation-refused
# Five right presses on screw a raise the first image by 500 twips and lower the
# second's by as much: both now at 5995.
for i in 1 2 3 4 5; do click_changes 284 508 3 $FIELD "screw a, press $i"; done
shot level; s=$SHOT
[ "$(rows_of "$s" $CROSS $FIELD)" = 383-415 ] || fail "levelled cross at rows $(rows_of "$s" $CROSS $FIELD)"

# --- 3. The elevation screw brings the cross up to the upper crossing of the hairs. ---
# Six right presses: 600 twips up, to 5 twips above the upper horizontal hair, which it
# then covers exactly where they cross.
for i in 1 2 3 4 5 6; do click_changes 484 216 3 $FIELD "elevation screw, press $i"; done
shot on-the-upper-crossing; s=$SHOT
[ "$(rows_of "$s" $CROSS $FIELD)" = 343-375 ] || fail "raised cross at rows $(rows_of "$s" $CROSS $FIELD)"
[ "$(rows_of "$s" 000000 1x20+800+350)" = 359-360 ] || fail "the upper hair moved"
[ "$(rows_of "$s" $CROSS 1x20+825+350)" = 359-360 ] || fail "the cross's stroke is not on the hair"

# --- 4. Read both vernier windows at the two measuring positions. ---
read_windows() {  # read_windows NAME
  # The bare bench first: it hides both readings, whatever they said before.
  hover 1000 900
  blank() {
    local s
    s=$(screenshot probe)
    [ "$(ink "$s" $UPPER_READING)" = "$BLANK_UPPER" ] && [ "$(ink "$s" $LOWER_READING)" = "$BLANK_LOWER" ]
  }
  wait_until 30 "the readings hidden before reading at $1" blank
  hover 364 308
  upper_drawn() { [ $(($(ink "$(screenshot probe)" $UPPER_READING) - BLANK_UPPER)) -ge 20 ]; }
  wait_until 30 "the upper reading at $1" upper_drawn
  hover 376 492
  lower_drawn() { [ $(($(ink "$(screenshot probe)" $LOWER_READING) - BLANK_LOWER)) -ge 20 ]; }
  wait_until 30 "the lower reading at $1" lower_drawn
  # A click writes both windows' readings in the notebook.
  click_changes 376 492 1 $NOTEBOOK "the readings at $1 written down"
  expect_no_box "reading the windows at $1"
  shot "readings-at-$1"
  READINGS=$SHOT
}
read_windows 2
first=$READINGS
# Left presses carry the telescope round to the second face: 3, 4, 5, 10, 15 ... 18.
for from in 2 3 4 5 10 15 16 17; do turn $from 1; done
shot telescope-at-18; s=$SHOT
# The second face's image moved with the first under the elevation screw.
[ "$(rows_of "$s" $CROSS $FIELD)" = 343-375 ] || fail "cross at 18 at rows $(rows_of "$s" $CROSS $FIELD)"
read_windows 18
# Different angles: the upper reading's pixels differ from those at position 2.
[ "$("$CONVERT" "$first" -crop $UPPER_READING +repage -format '%#' info:)" != \
  "$("$CONVERT" "$READINGS" -crop $UPPER_READING +repage -format '%#' info:)" ] ||
  fail "the upper reading at 18 looks the same as at 2"

# --- 5. The grating: its spectrum, the slit and the grating's positions. ---
click_changes 340 148 1 120x120+320+350 "the grating on the stage"
shot grating-on; s=$SHOT
[ -z "$(rows_of "$s" $CROSS $FIELD)" ] || fail "the cross image stays with the prism gone"
# Putting it on again is refused with a warning.
click 340 148
answer $WARNING grating-already-on
# Back to the collimator, one position a press with the grating on.
for from in 18 17 16 15 14 13 12 11; do turn $from 3; done
shot slit-at-10; s=$SHOT
[ "$(cols_of "$s" ffffff 40x1+820+400)" = "$HAIR-837" ] || fail "the slit's image at columns $(cols_of "$s" ffffff 40x1+820+400)"
# The slit: a left press widens its image, right presses narrow it again.
click_changes 124 448 1 $FIELD "the slit widening"
shot slit-wider; s=$SHOT
[ "$(cols_of "$s" ffffff 40x1+820+400)" = "836-838" ] || fail "the wide slit at columns $(cols_of "$s" ffffff 40x1+820+400)"
click_changes 124 448 3 $FIELD "the slit narrowing"
click_changes 124 448 3 $FIELD "the slit narrowing to one pixel"
shot slit-narrow; s=$SHOT
[ "$(cols_of "$s" ffffff 40x1+820+400)" = "837-837" ] || fail "the narrow slit at columns $(cols_of "$s" ffffff 40x1+820+400)"
# Left to 12: the first-order lines on the right; the green one on the hair. The lines
# keep their height in the field whatever the telescope's tilt: a slit's image is taller
# than the field.
turn 10 1
turn 11 1
shot spectrum-at-12; s=$SHOT
[ "$(cols_of "$s" 00ff00 180x1+740+370)" = "837-837" ] || fail "green at columns $(cols_of "$s" 00ff00 180x1+740+370)"
[ "$(cols_of "$s" ffff00 180x1+740+370)" = "818-821" ] || fail "yellow at columns $(cols_of "$s" ffff00 180x1+740+370)"
[ "$(rows_of "$s" 00ff00 1x140+837+300)" = "368-434" ] || fail "green at rows $(rows_of "$s" 00ff00 1x140+837+300)"
read_windows 12
# And to the other side, 8: the mirror image, green on the hair again.
for from in 12 11 10 9; do turn $from 3; done
shot spectrum-at-8; s=$SHOT
[ "$(cols_of "$s" 00ff00 180x1+740+370)" = "837-837" ] || fail "green at 8 at columns $(cols_of "$s" 00ff00 180x1+740+370)"
read_windows 8

# Taking the grating off, then pressing the empty stage: a hint to put something on.
click_changes 372 404 1 120x120+320+350 "the grating back in the tray"
click 372 404
answer $NOTE nothing-on-the-stage
shot end
rm -f "$OUT/probe.png"

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
# The notebook worked out the apex angle, 60°2′, and the spacing from the green line at 8
# and 12, 546.07 nm / sin 12°46.5′.
grep -qx 'apex 60.0333' "$RESULTS" || fail "the notebook's results: $(cat "$RESULTS")"
grep -qx 'spacing 2469.[0-9]*' "$RESULTS" || fail "the notebook's results: $(cat "$RESULTS")"
echo "experiment ($LANGUAGE_CODE): ok"
