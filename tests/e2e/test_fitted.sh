#!/usr/bin/env bash
# On a 1920 x 1080 screen with the default zoom the bench fills the screen's height at
# zoom 1.40625, centred: the title window is zoomed alike, the lamp switch lights the
# glow where the zoom puts it, and at position 12 the green line stands on the hair. At
# --zoom 1 the bench is centred on the same screen.
. "$(dirname "$0")/lib.sh"

SCREEN_W=1920
SCREEN_H=1080
APP_ARGS=()
ZOOM=1.40625
ORIGIN_X=240  # (1920 - 1024 * 1.40625) / 2
ORIGIN_Y=0

start_x
start_app

# The title window: 605 x 443 zoomed, in the middle of the screen.
wait_until 60 "the title window" window_shown Form2
read -r x y w h <<<"$(geometry "$(window_id Form2)")"
[ "$w" -ge 849 ] && [ "$w" -le 852 ] && [ "$h" -ge 621 ] && [ "$h" -le 624 ] ||
  fail "title window ${w}x$h, expected 605 x 443 zoomed 1.40625 times"
[ $((x * 2 + w - SCREEN_W)) -le 2 ] && [ $((x * 2 + w - SCREEN_W)) -ge -2 ] &&
  [ $((y * 2 + h - SCREEN_H)) -le 2 ] && [ $((y * 2 + h - SCREEN_H)) -ge -2 ] ||
  fail "title window at $x,$y is not centred"

open_bench
[ "$(geometry "$(window_id Form1)")" = "0 0 $SCREEN_W $SCREEN_H" ] ||
  fail "bench at $(geometry "$(window_id Form1)")"

# The glow, lit and put out by the lamp switch, at the zoomed place of its picture.
glow_x=$(at_x 101)
glow_y=$(at_y 412)
dark=$(pixel "$(screenshot lamp-off)" "$glow_x" "$glow_y")
click_at 180 380
lit() { [ "$(pixel "$(screenshot lamp-on)" "$glow_x" "$glow_y")" != "$dark" ]; }
wait_until 30 "the glow" lit
click_at 180 380
out() { [ "$(pixel "$(screenshot lamp-off-again)" "$glow_x" "$glow_y")" = "$dark" ]; }
wait_until 30 "the glow to go out" out

# Lamp on, grating on, two presses on the telescope's eyepiece: position 12.
click_at 180 380
click_at 340 148
click_at 636 404
green_seen() { [ -n "$(columns_of "$(screenshot at-12)" 00ff00 "$(at_y 400)" "$(at_x 760)" "$(at_x 915)")" ]; }
wait_until 30 "a green line at position 11" green_seen
before=$(columns_of "$OUT/at-12.png" 00ff00 "$(at_y 400)" "$(at_x 760)" "$(at_x 915)" | head -n 1)
click_at 636 436
moved() {
  local now
  now=$(columns_of "$(screenshot at-12)" 00ff00 "$(at_y 400)" "$(at_x 760)" "$(at_x 915)" | head -n 1)
  [ -n "$now" ] && [ "$now" != "$before" ]
}
wait_until 30 "the green line at position 12" moved

# Exactly one green line, one device pixel wide, within the hair's columns.
shot=$OUT/at-12.png
hair=($(columns_of "$shot" 000000 "$(at_y 350)" "$(at_x 826)" "$(at_x 848)"))
green=($(columns_of "$shot" 00ff00 "$(at_y 400)" "$(at_x 760)" "$(at_x 915)"))
[ ${#hair[@]} -eq 3 ] || fail "the hair is ${#hair[@]} columns wide (${hair[*]}), expected 3"
[ ${#green[@]} -eq 1 ] || fail "green at columns ${green[*]}, expected one line"
[ "${green[0]}" -ge "${hair[0]}" ] && [ "${green[0]}" -le "${hair[2]}" ] ||
  fail "the green line at ${green[0]} is not on the hair (${hair[*]})"
echo "fitted: ok"

# A fixed zoom on a larger screen: the bench at actual size, centred as the fitted one is.
"$XCLOSE" "$(window_id Form1)"
wait_for_exit
APP_ARGS=(--zoom 1)
ZOOM=1
ORIGIN_X=448  # (1920 - 1024) / 2
ORIGIN_Y=156  # (1080 - 768) / 2
start_app
open_bench centred-at-actual-size
hair=($(columns_of "$OUT/centred-at-actual-size.png" 000000 "$(at_y 350)" "$(at_x 826)" "$(at_x 848)"))
[ "${hair[*]}" = "$(at_x 836) $(at_x 837)" ] || fail "at --zoom 1 the hair is at columns ${hair[*]}"
echo "fixed zoom, centred: ok"
