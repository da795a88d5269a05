#!/usr/bin/env bash
# In the real window: with the grating lit at position 12 the pointer on the upper vernier
# window brings up its magnified scale, which goes when the pointer leaves; a click there
# writes both readings in the notebook, and the notebook's clear button, once the student
# says yes, rubs them out.
. "$(dirname "$0")/lib.sh"

# The bench's free lower right corner, in pixels: the notebook and, under it, the magnifier.
NOTEBOOK=360x163+660+533
MAGNIFIER=360x66+660+700
CLEAR="988 547"  # the notebook's clear button

# Dark pixels in an area: the engraved lines and figures of a scale, or written text.
ink() {
  "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -threshold 25% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_x
start_app
open_bench

grating_at_12
bare=$(area_now $MAGNIFIER)
empty=$(area_now $NOTEBOOK)

# The pointer on the upper window: the magnifier comes, its scale engraved.
xdotool mousemove 364 308 mousemove 365 309
wait_until 30 "the magnified upper window" differs $MAGNIFIER "$bare"
shot=$(screenshot magnified)
[ "$(ink "$shot" $MAGNIFIER)" -ge 300 ] || fail "the magnifier shows $(ink "$shot" $MAGNIFIER) dark pixels"
same $NOTEBOOK "$empty" || fail "hovering wrote in the notebook"

# A click there writes the readings down.
xdotool click 1
wait_until 30 "the readings written down" differs $NOTEBOOK "$empty"
expect_no_box "after the click on the window"
screenshot written >/dev/null

# The bare bench: the magnifier goes, the notebook keeps what is written.
xdotool mousemove 1000 900
wait_until 30 "the magnifier gone" same $MAGNIFIER "$bare"
differs $NOTEBOOK "$empty" || fail "the notebook forgot its readings"

# The clear button asks first; the clearing button (Tab from the cancelling one, which has
# the focus, then space) clears.
xdotool mousemove $CLEAR click 1
wait_until 30 "the question before clearing" box_shown
xdotool windowfocus --sync "$(boxes | head -n 1)" key Tab space
wait_until 30 "the notebook cleared" same $NOTEBOOK "$empty"
screenshot cleared >/dev/null

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "notebook: ok"
