#!/usr/bin/env bash
# Under a real window manager with a panel's strip kept free, the bench opens maximized:
# its frame and close box on the screen, its client area inside the work area, and the
# bench fitted to whatever client area it was granted.
. "$(dirname "$0")/lib.sh"

APP_ARGS=()
SCREEN_W=1280
SCREEN_H=1024
start_x
start_openbox
strip_kept() { xprop -root _NET_WORKAREA | grep -q '= 0, 40, '; }
wait_until 30 "the work area below the strip" strip_kept

start_app
open_bench_anywhere() {
  wait_until 60 "the title window" window_shown Form2
  read -r x y w h <<<"$(client_geometry "$(window_id Form2)")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  wait_until 30 "the bench" window_shown Form1
}
open_bench_anywhere
bench=$(window_id Form1)
maximized() { xprop -id "$bench" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
wait_until 30 "the bench maximized" maximized

# The frame: its extents around the client area, all of it on the screen and clear of
# the strip at the top. The manager may settle the geometry a moment after the state.
frame_inside() {
  read -r left right top bottom <<<"$(xprop -id "$bench" _NET_FRAME_EXTENTS |
    sed 's/.*= //; s/,//g')"
  read -r x y w h <<<"$(client_geometry "$bench")"
  [ "$top" -gt 0 ] && [ $((x - left)) -ge 0 ] && [ $((x + w + right)) -le "$SCREEN_W" ] &&
    [ $((y - top)) -ge 40 ] && [ $((y + h + bottom)) -le "$SCREEN_H" ]
}
if ! wait_until_quietly 30 frame_inside; then
  fail "frame spans x $((x - left))..$((x + w + right)), y $((y - top))..$((y + h + bottom)); the work area is x 0..$SCREEN_W, y 40..$SCREEN_H"
fi

# The bench fitted to the client area: the field of view's grey where the zoom puts it.
fit_to "$x" "$y" "$w" "$h"
wait_until 30 "the bench painted at its fitted place" bench_painted fitted
echo "window manager: ok (client ${w}x$h at $x,$y, zoom $ZOOM)"
