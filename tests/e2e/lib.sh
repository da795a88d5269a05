# Shared steps of the end-to-end tests: a private X server with no window manager, the
# real program, and conditions waited for with generous deadlines (never fixed sleeps).
set -euo pipefail

: "${SPECTROLAB:?the program to test}"
: "${XCLOSE:?the xclose helper}"
# A script run again with other arguments names its variant, for output of its own.
NAME=$(basename "$0" .sh)${E2E_VARIANT:+-$E2E_VARIANT}
OUT=${E2E_OUT:-/tmp/spectrolab-e2e}/$NAME
mkdir -p "$OUT"
rm -f "$OUT"/*.png
CONVERT=/usr/bin/convert  # ImageMagick's, not a stand-in found earlier on PATH
IMPORT=/usr/bin/import
# The bench's own size: at --zoom 1 it fills the screen, the design area's pixels are the
# screen's, and every part of it can be reached.
SCREEN_W=1024
SCREEN_H=768
SCREEN_DEPTH=24  # bits a pixel; a test may start a server of another depth
XVFB_COOKIE=""   # a key: the server then wants it, and the tests find it in XAUTHORITY

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
# The program keeps its notebook in the state folder and offers to save the report in the
# documents folder: fresh ones for every test, never the real home's.
XDG_STATE_HOME=$(mktemp -d)
HOME=$(mktemp -d)
export XDG_STATE_HOME HOME
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

XVFB_PID=""
APP_PID=""
WM_PID=""
# Pixels are checked at actual size; a test that wants the fitted zoom says so.
APP_ARGS=(--zoom 1)
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR" "$XDG_STATE_HOME" "$HOME"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "$XVFB_PID" ] && "$IMPORT" -window root "$OUT/failure.png" 2>/dev/null || true
  exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: retries the command until it succeeds.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# wait_until_quietly SECONDS COMMAND...: the same, but returns 1 at the deadline so the
# caller can say what it found; the command runs in this shell, so it can set variables.
wait_until_quietly() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The server picks a free display itself (-displayfd) and claims it atomically: choosing
# a number by looking for lock files races with any other X server starting at the same
# time, and the loser's test then talks to the winner's server.
start_x() {
  rm -f "$OUT/display"  # a number left by an earlier run would name another server
  local auth=()
  if [ -n "$XVFB_COOKIE" ]; then
    export XAUTHORITY=$OUT/xauthority
    rm -f "$XAUTHORITY"
    xauth -q add :0 . "$XVFB_COOKIE" 2>/dev/null  # the server takes every key of its file
    auth=(-auth "$XAUTHORITY")
  fi
  Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x$SCREEN_DEPTH" -nolisten tcp "${auth[@]}" \
    3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_until 30 "the X server's display number" test -s "$OUT/display"
  export DISPLAY=":$(head -n 1 "$OUT/display")"
  [ -z "$XVFB_COOKIE" ] || xauth -q add "$DISPLAY" . "$XVFB_COOKIE"  # the clients look it up by name
  wait_until 30 "the X server" xdotool getdisplaygeometry
}

# A real X server whose screen can change its mode (xrandr --output DUMMY0 --mode WxH):
# Xorg with the dummy driver, at SCREEN_W x SCREEN_H. It stands in XVFB_PID, so that the
# same cleanup ends it.
start_xorg() {
  rm -f "$OUT/display"
  Xorg -config "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xorg/dummy.conf" -noreset \
    -nolisten tcp -logfile "$OUT/xorg.log" -displayfd 3 3>"$OUT/display" >"$OUT/xorg.out" 2>&1 &
  XVFB_PID=$!
  wait_until 60 "the Xorg server's display number" test -s "$OUT/display"
  export DISPLAY=":$(head -n 1 "$OUT/display")"
  wait_until 60 "the Xorg server" xdotool getdisplaygeometry
  set_mode "${SCREEN_W}x$SCREEN_H"
}

# set_mode WxH: the Xorg server's screen takes this mode; waits until it has.
set_mode() {
  xrandr --output DUMMY0 --mode "$1"
  SCREEN_W=${1%x*}
  SCREEN_H=${1#*x}
  wait_until 30 "the screen at $1" screen_is "$SCREEN_W $SCREEN_H"
}
screen_is() { [ "$(xdotool getdisplaygeometry)" = "$1" ]; }

# A window manager as a desktop has one (a title bar, a strip kept free at the top).
# A manager that ended before it took the screen (seen once on a loaded machine) is
# started again, its log kept; one still running that never takes it fails the test.
start_openbox() {
  local attempt
  for attempt in 1 2 3; do
    openbox --config-file "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/openbox/rc.xml" \
      --sm-disable >"$OUT/openbox-$attempt.log" 2>&1 &
    WM_PID=$!
    wait_until_quietly 60 manager_settled
    managed && break
    kill -0 "$WM_PID" 2>/dev/null && fail "timed out waiting for the window manager"
    echo "the window manager ended before it took the screen:" >&2
    cat "$OUT/openbox-$attempt.log" >&2
  done
  managed || fail "the window manager would not start"
}
# Settled: managing the screen, or ended.
manager_settled() { managed || ! kill -0 "$WM_PID" 2>/dev/null; }
WM_PID=""
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# The client area's place on the screen, as the X server has it (xdotool counts a
# reparented window's frame into its position).
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# fit_to X Y W H: ZOOM and ORIGIN_X, ORIGIN_Y for the bench fitted to this client area.
fit_to() {
  ZOOM=$(awk -v w="$3" -v h="$4" 'BEGIN { z = w / 1024; if (h / 768 < z) z = h / 768; print z }')
  ORIGIN_X=$(awk -v x="$1" -v w="$3" -v z="$ZOOM" 'BEGIN { print x + (w - 1024 * z) / 2 }')
  ORIGIN_Y=$(awk -v y="$2" -v h="$4" -v z="$ZOOM" 'BEGIN { print y + (h - 768 * z) / 2 }')
}

# start_app [VAR=VALUE | -u VAR]...: starts the program (under env with these changes,
# with the arguments in APP_ARGS) and waits until its title window shows or it has ended.
# This Xvfb now and then refuses a client that connects at the very moment another one
# does (our polling xdotool): the program then ends at once with its "cannot open a
# display" line. That is the server's doing, not the program's, so such a start is tried
# again.
start_app() {
  local attempt
  for attempt in 1 2 3; do
    env "$@" "$SPECTROLAB" "${APP_ARGS[@]}" >"$OUT/app.log" 2>&1 &
    APP_PID=$!
    wait_until 60 "the program's title window" started_or_ended
    kill -0 "$APP_PID" 2>/dev/null && return 0
    grep -q "cannot open a display" "$OUT/app.log" || return 0
    wait "$APP_PID" || true
    echo "the X server refused the program's connection; starting it again" >&2
  done
}
started_or_ended() { ! kill -0 "$APP_PID" 2>/dev/null || window_shown Form2; }

# Where the bench's design area lies on the screen: a pixel (x, y) of the design is drawn
# at (ORIGIN_X + x * ZOOM, ORIGIN_Y + y * ZOOM). A test that lets the program fit the
# screen sets these; at --zoom 1 on the default screen without a window manager the two
# coincide.
ZOOM=1
ORIGIN_X=0
ORIGIN_Y=0
at_x() { awk -v v="$1" -v z="$ZOOM" -v o="$ORIGIN_X" 'BEGIN { printf "%d", o + v * z }'; }
at_y() { awk -v v="$1" -v z="$ZOOM" -v o="$ORIGIN_Y" 'BEGIN { printf "%d", o + v * z }'; }
# click_at X Y [BUTTON]: a click at a pixel of the design, wherever the zoom puts it.
click_at() { xdotool mousemove "$(at_x "$1")" "$(at_y "$2")" click "${3:-1}"; }

# bench_painted SHOT: the field of view's grey disc shows in a screenshot kept as SHOT.png.
bench_painted() { [ "$(pixel "$(screenshot "$1")" "$(at_x 800)" "$(at_y 460)")" = c0c0c0 ]; }

# open_bench [SHOT]: with the program started, a left press on the title window opens the
# bench; waits until it has been painted (screenshot SHOT.png, "bench" by default).
open_bench() {
  local shot=${1:-bench}
  wait_until 60 "the title window ($shot)" window_shown Form2
  xdotool mousemove $((SCREEN_W / 2)) $((SCREEN_H / 2)) click 1
  wait_until 30 "the bench ($shot)" window_shown Form1
  wait_until 30 "the bench painted ($shot)" bench_painted "$shot"
}

# The id of the visible top-level window with this exact title.
window_id() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }

# Prints "X Y WIDTH HEIGHT" of a window.
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Waits for the program to end (fails if it runs on) and sets APP_STATUS to its exit
# status. Not for a command substitution: only this shell can wait for its child.
wait_for_exit() {
  local deadline=$((SECONDS + ${1:-30}))
  while kill -0 "$APP_PID" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the program did not end"
    sleep 0.1
  done
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
}

screenshot() {
  "$IMPORT" -window root "$OUT/$1.png"
  echo "$OUT/$1.png"
}

# The colour of one pixel of a picture as RRGGBB.
pixel() {
  "$CONVERT" "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr -d '#' | tr 'A-F' 'a-f'
}

# The columns FROM..TO of one row of a picture whose colour is RRGGBB, one a line.
columns_of() {  # columns_of PICTURE RRGGBB ROW FROM TO
  "$CONVERT" "$1" -crop "$(($5 - $4 + 1))x1+$4+$3" +repage -depth 8 txt:- |
    awk -v colour="#$2" -v from="$4" -F'[,: ]+' \
      'NR > 1 && tolower($0) ~ tolower(colour) { print $1 + from }'
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "pixel $2,$3 of $(basename "$1") is $got, expected $4"
}

# Message boxes are top-level windows of their own: the program's visible windows other
# than its two forms. Their titles are Chinese, which xdotool cannot search for, so they
# are found by the program's process id and read back with getwindowname.
boxes() {
  local id name
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    [ "$name" = Form1 ] || [ "$name" = Form2 ] || echo "$id"
  done
}
box_shown() { [ -n "$(boxes)" ]; }
no_box() { [ -z "$(boxes)" ]; }

# Waits for one message box with this title, keeps a screenshot of it and answers it.
answer_box() {
  local title=$1 shot=$2 id name
  wait_until 30 "a message box titled $title" box_shown
  id=$(boxes | head -n 1)
  name=$(xdotool getwindowname "$id")
  screenshot "$shot" >/dev/null
  [ "$name" = "$title" ] || fail "a message box titled '$name', expected '$title'"
  # Keys sent to a window by id arrive as synthetic events, which this X server refuses
  # for the box; focus it and type Return for real instead.
  xdotool windowfocus --sync "$id" key Return
  wait_until 30 "the message box to close" no_box
}

# Fails if a message box is open: for steps that must not raise one.
expect_no_box() {
  local id
  id=$(boxes | head -n 1)
  [ -z "$id" ] || fail "unexpected message box '$(xdotool getwindowname "$id")' $1"
}

# --- Working the bench at actual size, where the pixels below stand. ---

# A signature of an area of the screen (WIDTHxHEIGHT+X+Y), to see that it changed or came
# back.
area_now() { "$IMPORT" -window root -crop "$1" +repage miff:- | "$CONVERT" miff:- -format '%#' info:; }
differs() { [ "$(area_now "$1")" != "$2" ]; }
same() { [ "$(area_now "$1")" = "$2" ]; }
# click X Y [BUTTON]: one press and release.
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
# Hover: two small moves, so the pointer surely moves over the control.
hover() { xdotool mousemove "$1" "$2" mousemove $(($1 + 1)) $(($2 + 1)); }
# click_changes X Y BUTTON AREA WHAT: a press expected to redraw an area; waits for it.
click_changes() {
  local area=$4 what=$5 before
  before=$(area_now "$area")
  click "$1" "$2" "$3"
  changed() { [ "$(area_now "$area")" != "$before" ]; }
  wait_until 30 "$what" changed
  expect_no_box "after $what"
}
# Telescope hotspots, tui(1) to tui(19): a point in each that nothing in front covers.
TUI=(- "492 160" "520 164" "536 172" "588 224" "632 304" "628 328" "632 336" "632 336"
  "621 380" "636 404" "636 436" "621 464" "620 468" "628 476" "624 500" "568 576"
  "520 624" "508 648" "484 652")
# Turns the telescope by one press at its present position, and waits for the picture.
turn() {  # turn FROM BUTTON
  click_changes ${TUI[$1]} "$2" 400x520+380+100 "the telescope to turn from $1"
}
# The lamp, the grating, and two left presses on the telescope's eyepiece: to 11, then 12,
# where the green line stands on the hair.
grating_at_12() {
  xdotool mousemove 180 380 click 1
  xdotool mousemove 340 148 click 1
  green_at() { [ "$(pixel "$(screenshot "grating-at-$1")" "$2" 400)" = 00ff00 ]; }
  xdotool mousemove 636 404 click 1
  wait_until 30 "the green line at position 11" green_at 11 788
  xdotool mousemove 636 436 click 1
  wait_until 30 "the green line at position 12" green_at 12 837
}
