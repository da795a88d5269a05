#!/usr/bin/env bash
# The screen changes its mode while the program runs (RandR, on Xorg's dummy driver): the
# bench follows, drawn fitted to the client area it has; an open message box follows too,
# zoomed like the bench and wholly on the new screen, and once it is answered the bench
# answers the mouse again. Without a window manager, then under openbox; without one, the
# box shows its title above its prompt.
. "$(dirname "$0")/lib.sh"

SCREEN_W=1920
SCREEN_H=1080
APP_ARGS=()

# The bench drawn fitted to the client area it has now: the field of view's vertical hair
# (design columns 836 and 837, here on row 350) where that zoom puts it, within a pixel of
# the design. A bench drawn for another size puts it elsewhere.
bench_fitted() {
  local shot columns
  read -r x y w h <<<"$(client_geometry "$(window_id Form1)")"
  fit_to "$x" "$y" "$w" "$h"
  shot=$(screenshot "fitted-$SCREEN_W")
  columns=($(columns_of "$shot" 000000 "$(at_y 350)" "$(at_x 826)" "$(at_x 848)"))
  [ ${#columns[@]} -ge 1 ] && [ "${columns[0]}" -ge "$(at_x 835)" ] &&
    [ "${columns[-1]}" -le "$(at_x 839)" ]
}
# Wholly on the screen, with its frame if a window manager gave it one.
on_screen() {
  local left=0 right=0 top=0 bottom=0 extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ,) || true
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  read -r bx by bw bh <<<"$(client_geometry "$1")"
  [ $((bx - left)) -ge 0 ] && [ $((by - top)) -ge 0 ] &&
    [ $((bx + bw + right)) -le "$SCREEN_W" ] && [ $((by + bh + bottom)) -le "$SCREEN_H" ]
}
# The box, wholly on the screen and narrower than WIDTH (zoomed down with the bench).
box_followed() {
  local id
  id=$(boxes | head -n 1)
  [ -n "$id" ] && on_screen "$id" && [ "$bw" -lt "$1" ]
}

# The lines of text in a box's left part (the button stands at its right): bands of rows
# with dark pixels.
text_lines() {
  read -r bx by bw bh <<<"$(client_geometry "$1")"
  "$CONVERT" "$(screenshot box-lines)" -crop "$((bw * 2 / 5))x$bh+$bx+$by" +repage \
    -colorspace Gray -threshold 50% -negate -scale "1x$bh!" -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 { dark = $3 > 0; if (dark && !before) n++; before = dark } END { print n + 0 }'
}

run() {  # run WINDOW-MANAGER ("none" or "openbox")
  local manager=$1 id width mode
  set_mode 1920x1080
  [ "$manager" = none ] || start_openbox
  start_app
  wait_until 60 "the title window ($manager)" window_shown Form2
  read -r x y w h <<<"$(client_geometry "$(window_id Form2)")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  wait_until 30 "the bench ($manager)" window_shown Form1
  wait_until 30 "the bench fitted at 1920 x 1080 ($manager)" bench_fitted

  # The hint box, opened on the empty stage; the screen shrinks under it.
  click_at 372 404
  wait_until 30 "the hint box ($manager)" box_shown
  id=$(boxes | head -n 1)
  read -r x y width h <<<"$(client_geometry "$id")"
  # Its title shows once: in the frame a window manager gives it, or else above the prompt.
  local lines=2
  [ "$manager" = none ] || lines=1
  box_lines() { [ "$(text_lines "$id")" = "$lines" ]; }
  wait_until_quietly 30 box_lines ||
    fail "the box shows $(text_lines "$id") lines of text, expected $lines ($manager)"
  for mode in 640x480 800x600; do
    set_mode $mode
    wait_until 30 "the box on the $mode screen, zoomed down ($manager)" box_followed "$width"
    wait_until 30 "the bench fitted at $mode under the box ($manager)" bench_fitted
  done
  screenshot "box-$manager" >/dev/null
  xdotool windowfocus --sync "$(boxes | head -n 1)" key Return
  wait_until 30 "the box answered ($manager)" no_box
  # The bench answers again: the same press brings the box back.
  click_at 372 404
  wait_until 30 "the hint box again ($manager)" box_shown
  xdotool windowfocus --sync "$(boxes | head -n 1)" key Return
  wait_until 30 "the box answered again ($manager)" no_box

  # Mode after mode, the bench is drawn for the client area it is given.
  for mode in 1024x768 1280x1024 800x600 1920x1080 640x480 1024x768 1280x1024; do
    set_mode $mode
    if ! wait_until_quietly 30 bench_fitted; then
      fail "at $mode ($manager) the bench's client area is ${w}x$h at $x,$y, but it is not drawn fitted to it"
    fi
  done

  "$XCLOSE" "$(window_id Form1)"
  wait_for_exit
  [ "$APP_STATUS" = 0 ] || fail "$manager: status $APP_STATUS: $(cat "$OUT/app.log")"
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID"
    wait "$WM_PID" || true
    WM_PID=""
  fi
  echo "screen changes ($manager): ok"
}

start_xorg
run none
run openbox
