#!/usr/bin/env bash
# The title window comes first, centred; any press opens the full-screen bench; closing
# the bench ends the program cleanly, and so does closing the title window.
. "$(dirname "$0")/lib.sh"

start_x
start_app
wait_until 60 "the title window" window_shown Form2
title=$(window_id Form2)
read -r x y w h <<<"$(geometry "$title")"
[ "$w x $h" = "605 x 443" ] || fail "title window is $w x $h"
[ "$x,$y" = "$(((SCREEN_W * 15 - 9075) / 2 / 15)),$(((SCREEN_H * 15 - 6645) / 2 / 15))" ] ||
  fail "title window at $x,$y is not centred"
window_gone Form1 || fail "the bench shows before the title window is pressed"
screenshot title >/dev/null

# A right-button press on the photo opens the bench.
xdotool mousemove $((x + 50)) $((y + 300)) click 3
wait_until 30 "the bench" window_shown Form1
wait_until 30 "the title window to go" window_gone Form2
bench=$(window_id Form1)
[ "$(geometry "$bench")" = "0 0 $SCREEN_W $SCREEN_H" ] || fail "bench at $(geometry "$bench")"
wait_until 30 "the bench painted" bench_painted bench

"$XCLOSE" "$bench"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "closing the bench ended the program with status $APP_STATUS"

# Closing the title window through its close box ends the program too.
start_app
wait_until 60 "the title window" window_shown Form2
"$XCLOSE" "$(window_id Form2)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "closing the title window ended the program with status $APP_STATUS"
echo "startup: ok"
