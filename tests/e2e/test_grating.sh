#!/usr/bin/env bash
# In the real window: lamp on, grating on, telescope to 12; the green line stands on the
# vertical hair, and the upper vernier window shows its reading under the pointer.
. "$(dirname "$0")/lib.sh"

start_x
start_app
open_bench

# Left clicks on the lamp switch and on the grating in the tray.
xdotool mousemove 180 380 click 1
xdotool mousemove 340 148 click 1
slit_on_hair() { [ "$(pixel "$(screenshot grating-at-10)" 837 400)" = ffffff ]; }
wait_until 30 "the slit's white line at position 10" slit_on_hair

# Two left presses on the telescope's eyepiece: to 11, then to 12.
xdotool mousemove 636 404 click 1
green_at() { [ "$(pixel "$(screenshot "grating-at-$1")" "$2" 400)" = 00ff00 ]; }
wait_until 30 "the green line at position 11" green_at 11 788
xdotool mousemove 636 436 click 1
wait_until 30 "the green line at position 12" green_at 12 837

# Exactly one green line, on the hair: the hair's columns above the lines, the green
# columns on a row through them.
shot=$(screenshot on-the-hair)
hair=$(columns_of "$shot" 000000 350 826 848 | tr '\n' ' ')
green=$(columns_of "$shot" 00ff00 400 760 915 | tr '\n' ' ')
[ "$hair" = "836 837 " ] || fail "the vertical hair stands at columns $hair"
[ "$green" = "837 " ] || fail "green at columns $green, expected one line on the hair"

# Hovering the upper vernier window draws its reading beside it.
dark_pixels() {
  "$CONVERT" "$1" -crop 81x33+320+264 -colorspace Gray -threshold 25% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
before=$(dark_pixels "$shot")
xdotool mousemove 364 308
xdotool mousemove 366 309
reading_drawn() { [ $(($(dark_pixels "$(screenshot reading)") - before)) -ge 20 ]; }
wait_until 30 "the upper reading" reading_drawn
echo "grating: ok"
