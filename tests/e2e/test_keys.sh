#!/usr/bin/env bash
# The whole experiment with the keyboard alone, through real X key events: Enter opens the
# bench; Tab, Shift+Tab, Enter, Left and Right do the rest, both prism faces and the
# grating's green and yellow orders written in the notebook, which works out the apex
# angle and the grating. Message boxes close with Escape and Space; F1 lists the keys on
# the title and on the bench; the focus ring shows after a key; Ctrl+Q ends the program.
. "$(dirname "$0")/lib.sh"

RING=103cb4              # the focus ring's dark tone
NOTEBOOK=360x163+660+533 # the notebook, in pixels at actual size
APEX_ROW=360x14+660+572  # the line of the worked-out apex angle
SPACING_ROW=360x14+660+648  # and that of the grating's spacing

# Keys typed into a window that has the focus, never sent to it by id (those arrive as
# synthetic events and leave keys held in the server).
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" key --delay 40 "$@"
}
bench_keys() { keys_to "$(window_id Form1)" "$@"; }
# Tab N times: "Tab Tab ...".
times() { local i; for ((i = 0; i < $2; i++)); do printf '%s ' "$1"; done; }

# Dark pixels in an area, and pixels of one colour in a whole screenshot.
ink() {
  "$CONVERT" "$1" -crop "$2" +repage -colorspace Gray -threshold 25% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
count_colour() {
  "$CONVERT" "$1" -fill black +opaque "#$2" -fill white -opaque "#$2" -colorspace Gray \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# A signature of an area of the screen, to see that it changed.
area_now() { "$IMPORT" -window root -crop "$1" +repage miff:- | "$CONVERT" miff:- -format '%#' info:; }
differs() { [ "$(area_now "$1")" != "$2" ]; }
# Waits until a key's work has been painted: the notebook changed.
written() { wait_until 30 "$1 written down" differs $NOTEBOOK "$2"; }

# A box, closed with a key typed into it.
close_box_with() {
  local title=$1 key=$2 id
  wait_until 30 "a message box titled $title" box_shown
  id=$(boxes | head -n 1)
  [ "$(xdotool getwindowname "$id")" = "$title" ] || fail "a box titled '$(xdotool getwindowname "$id")'"
  screenshot "box-$key" >/dev/null
  xdotool windowfocus --sync "$id" key "$key"
  wait_until 30 "the box to close with $key" no_box
}

start_x
start_app
wait_until 60 "the title window" window_shown Form2

# F1 on the title lists the keys; Escape closes the list. Enter opens the bench.
keys_to "$(window_id Form2)" F1
close_box_with 键盘操作 Escape
keys_to "$(window_id Form2)" Return
wait_until 30 "the bench" window_shown Form1
wait_until 30 "the bench painted" bench_painted bench
[ "$(count_colour "$(screenshot no-ring)" $RING)" -eq 0 ] || fail "a focus ring before any key on the bench"

# F1 again, closed with Space. Then to the stage, bare: Enter says to put something on it;
# Escape closes the box and the focus is back on the stage, three parts after the lamp.
bench_keys F1
close_box_with 键盘操作 space
bench_keys $(times Tab 4) Return
close_box_with 提示 Escape
[ "$(count_colour "$(screenshot ring)" $RING)" -ge 40 ] || fail "no focus ring after the keys"

empty=$(area_now $NOTEBOOK)
shot=$(screenshot empty-notebook)
[ "$(ink "$shot" $APEX_ROW)" -eq 0 ] || fail "the empty notebook has an apex angle"

# The lamp, the slit's knob now in the order, the prism.
bench_keys $(times shift+Tab 3) Return Tab Tab Return
# To the telescope (the grating, the stage, screws a and b on the way): four presses of
# the right button turn it from 10 to the first face at 2, with the jump from 10 to 5.
bench_keys $(times Tab 5) $(times Right 4)
# Back to screw a: five right presses bring the two images level.
bench_keys shift+Tab shift+Tab $(times Right 5)
# Past screw b, the telescope and the elevation screw to the upper window: it reads.
bench_keys $(times Tab 4) Return
written "the first face" "$empty"
expect_no_box "after the first face"
first=$(area_now $NOTEBOOK)
# The telescope again, eight left presses to the second face at 18; its upper window.
bench_keys shift+Tab shift+Tab $(times Left 8) Tab Tab Return
written "the second face" "$first"

# The stage takes the prism off; the grating goes on.
bench_keys $(times shift+Tab 5) Return shift+Tab Return
expect_no_box "after the grating went on"
# The telescope (screws a and b are gone): ten right presses to 8, the green line left of
# the beam; then 7 and 6, each read in the upper window.
bench_keys Tab Tab $(times Right 10) Tab Return
for _ in 7 6; do bench_keys shift+Tab Right Tab Return; done
# Then 12, 13 and 14, right of the beam, each read in the lower window.
bench_keys shift+Tab $(times Left 6) Tab Tab Return
for _ in 13 14; do bench_keys shift+Tab shift+Tab Left Tab Tab Return; done
expect_no_box "after the grating's readings"

wait_until 30 "the worked-out grating" \
  eval '[ "$(ink "$(screenshot done)" $SPACING_ROW)" -ge 20 ]'
shot=$(screenshot done)
[ "$(ink "$shot" $APEX_ROW)" -ge 20 ] || fail "no apex angle in the notebook"

# Ctrl+Q ends the program.
bench_keys ctrl+q
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "keys: ok"
