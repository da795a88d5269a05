#!/usr/bin/env bash
# The command line, the environment and the program's endings: --help and --version, a
# table of refused arguments and environments (each ending at once with its status and
# one line), scale factors and zooms taken however large, a run that prints nothing, the
# toolkit's messages back on request, a display lost while the program runs, and a screen
# the program cannot draw on.
. "$(dirname "$0")/lib.sh"

# run_direct NAME ARGS...: runs the program to its end with these arguments, without a
# display; sets STATUS, STDOUT and STDERR (files).
run_direct() {
  local name=$1
  shift
  STDOUT=$OUT/$name.stdout
  STDERR=$OUT/$name.stderr
  STATUS=0
  env -u DISPLAY "$SPECTROLAB" "$@" >"$STDOUT" 2>"$STDERR" </dev/null || STATUS=$?
}

# --help and --version answer on stdout with status 0, with no display set.
run_direct help --help
[ "$STATUS" = 0 ] || fail "--help: status $STATUS"
[ ! -s "$STDERR" ] || fail "--help wrote to stderr: $(cat "$STDERR")"
for word in --help --version --verbose --lang LC_MESSAGES LANGUAGE; do
  grep -q -- "$word" "$STDOUT" || fail "--help does not list $word"
done
# Every exit status, at the start of a line of the "Exit status" part.
for status in 0 1 2 3 64 74; do
  sed -n '/^Exit status/,/^$/p' "$STDOUT" | grep -q "^ *$status  " ||
    fail "--help does not list exit status $status"
done
# A description too long for one line goes on under itself.
column=$(grep -e '^ *--zoom N|fit' "$STDOUT" | sed 's/Draw.*//' | wc -c)
[ "$(grep -e '(the default)' "$STDOUT" | sed 's/[^ ].*//' | wc -c)" = "$column" ] ||
  fail "the wrapped line of --zoom is not under its description: $(grep -e '(the default)' "$STDOUT")"
run_direct short-help -h
cmp -s "$STDOUT" "$OUT/help.stdout" || fail "-h and --help differ"

run_direct version --version
[ "$STATUS" = 0 ] || fail "--version: status $STATUS"
grep -Eqx 'spectrolab [0-9]+\.[0-9]+\.[0-9]+' "$STDOUT" ||
  fail "--version printed '$(cat "$STDOUT")'"

# The table of the environment and the command line. Each row: the status the program
# ends with, the one line stderr must hold (exactly), the changes to its environment, then
# "--" and its arguments. Each case has a time limit: a program still running then hangs,
# and fails. A refused argument is refused alike with no display set, and prints nothing
# on stdout.
CASES=0
row() {
  local status=$1 line=$2 changes=() got=0
  shift 2
  while [ "$1" != -- ]; do changes+=("$1") && shift; done
  shift
  local what="${changes[*]} spectrolab $*"
  what=${what:0:120}
  timeout 20 env "${changes[@]}" "$SPECTROLAB" "$@" >"${ROW_STDOUT:-$OUT/row.stdout}" 2>"$OUT/row.stderr" </dev/null ||
    got=$?
  [ "$got" != 124 ] || fail "$what: still running after 20 s"
  [ "$got" = "$status" ] || fail "$what: status $got, expected $status: $(head -c 300 "$OUT/row.stderr")"
  [ "$(wc -l <"$OUT/row.stderr")" = 1 ] && [ "$(cat "$OUT/row.stderr")" = "$line" ] ||
    fail "$what: stderr held '$(head -c 300 "$OUT/row.stderr")', expected '$line'"
  if [ "$status" = 64 ]; then
    [ ! -s "$OUT/row.stdout" ] || fail "$what: wrote to stdout"
    got=0
    timeout 20 env -u DISPLAY "${changes[@]}" "$SPECTROLAB" "$@" >/dev/null 2>"$OUT/row.stderr" </dev/null ||
      got=$?
    [ "$got" = 64 ] && [ "$(cat "$OUT/row.stderr")" = "$line" ] ||
      fail "$what: without a display, status $got and '$(cat "$OUT/row.stderr")'"
  fi
  CASES=$((CASES + 1))
}
see="; see 'spectrolab --help'"
unknown() { row 64 "spectrolab: unknown option '$1'$see" -- "$@"; }
unexpected() { row 64 "spectrolab: unexpected argument '$1'$see" -- "${@:2}"; }
zoom() { row 64 "spectrolab: --zoom takes a number from 0.25 to 8 or 'fit', not '$1'$see" -- --zoom "$1"; }
no_display() { row 2 "spectrolab: cannot open a display: $1" "${@:2}" --; }
scale() { row 2 "spectrolab: $1 is '$2'; it must be $3" "$1=$2" --; }
FACTOR="a number from 0.1 to 10"
FACTORS="numbers from 0.1 to 10, separated by ';', each alone or after a screen's name and '='"
NOT_A_NAME="names no X display and screen (HOST:DISPLAY.SCREEN, as :0 or :0.0)"

start_x

# The toolkit's options and loose spellings, refused under the name typed.
for typed in --no-such-option -reverse -qwindowgeometry -platform -display -style --- --=2 -=2 \
  -zoom -zoom=2 --h --he --zoo=2 -hv -h=1 -version --Version; do
  unknown "$typed"
done
unknown -platform offscreen
unknown -display :0
row 64 "spectrolab: --version takes no value, not '--version=2'$see" -- --version=2
row 64 "spectrolab: --help takes no value, not '--help='$see" -- --help=
unexpected stray stray
unexpected stray --help stray
unexpected -- -- --version
unexpected - -
unexpected "" ""
# Control characters escaped, the line kept to one, a long argument cut short.
unexpected 'a\nb\x1b[31mc\x07\tz' "$(printf 'a\nb\033[31mc\a\tz')"
unexpected 'bad \xff\xfe bytes, C1 \xc2\x9b' "$(printf 'bad \377\376 bytes, C1 \302\233')"
long=$(head -c 100000 /dev/zero | tr '\0' x)
unexpected "${long:0:60}... (100000 bytes)" "$long"
row 64 "spectrolab: unknown option '--${long:0:58}... (100002 bytes)'$see" -- "--$long"
# --zoom: one value, written plainly, in its range.
row 64 "spectrolab: --zoom needs a value (N|fit)$see" -- --zoom
for value in 0 9 0.2 8.5 fitted ' 2' '2 ' +2 -1 1e0 0x2 nan inf '' Fit; do zoom "$value"; done
row 64 "spectrolab: --zoom takes a number from 0.25 to 8 or 'fit', not '\\nx'$see" -- --zoom "$(printf '\nx')"
# --lang: zh or en, written plainly.
row 64 "spectrolab: --lang needs a value (zh|en)$see" -- --lang
for value in '' de EN zh_CN chinese ' en' 'en '; do
  row 64 "spectrolab: --lang takes 'zh' or 'en', not '$value'$see" -- --lang "$value"
done
# --help and --version that cannot write their answer.
ROW_STDOUT=/dev/full row 74 "spectrolab: cannot write to standard output: No space left on device" -- --help
ROW_STDOUT=/dev/full row 74 "spectrolab: cannot write to standard output: No space left on device" -- --version

# The display: none, none served, a screen number the server has not, or that is no number.
display=$DISPLAY
no_display "neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY -u WAYLAND_DISPLAY
no_display "neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY -u XDG_RUNTIME_DIR LC_ALL=C
no_display "DISPLAY is not set" -u DISPLAY QT_QPA_PLATFORM=xcb
no_display "no X server answers at display ':249'" DISPLAY=:249
for screen in -1 -2 4294967295 2147483648 18446744073709551615 x '' ' 0'; do
  no_display "DISPLAY '$display.$screen' $NOT_A_NAME" "DISPLAY=$display.$screen"
done
no_display "the X display '$display.1' has no screen 1" "DISPLAY=$display.1"
no_display "the X display '$display.255' has no screen 255" "DISPLAY=$display.255"
no_display "DISPLAY 'nonsense' $NOT_A_NAME" DISPLAY=nonsense
# The toolkit's platform: one that does not exist, and ones that show no window.
no_display "the toolkit's platform 'nonsense' could not be started (QT_QPA_PLATFORM)" QT_QPA_PLATFORM=nonsense
no_display "the toolkit's platform 'minimal' (QT_QPA_PLATFORM) shows no window" QT_QPA_PLATFORM=minimal
no_display "the toolkit's platform 'minimalegl' (QT_QPA_PLATFORM) shows no window" \
  "QT_QPA_PLATFORM=minimalegl:size=800x600;xcb"
# The toolkit's scale variables: numbers the program can draw at, nothing else.
for value in 0 nan inf -inf 1e308 -1 1000 10.5 0.09 ' 2' 2x 1e0; do
  scale QT_SCALE_FACTOR "$value" "$FACTOR"
done
for value in inf 1000 '1;inf' 'DUMMY0=0' 'a=2;b=nan'; do scale QT_SCREEN_SCALE_FACTORS "$value" "$FACTORS"; done
for value in 100000 0 -96 96.5 9 961 x; do scale QT_FONT_DPI "$value" "a whole number from 10 to 960"; done

# A server that wants authorization, asked without it.
kill "$XVFB_PID"
wait "$XVFB_PID" || true
XVFB_COOKIE=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
start_x
XVFB_COOKIE=""
no_display "the X server of display '$DISPLAY' refused it: Authorization required, but no authorization protocol specified" \
  -u XAUTHORITY HOME=/nonexistent
kill "$XVFB_PID"
wait "$XVFB_PID" || true
unset XAUTHORITY
start_x
echo "environment and command line: $CASES cases ok"

# Scale factors and zooms the program can take, however large: it draws, says so where
# the zoom does not fit, and is closed normally. The largest scale factor with the
# largest zoom asks for a window 80 times the screen and a cursor of 2560 pixels.
runs() {  # runs LINE ENV...: LINE is what stderr holds ("" for nothing)
  local line=$1
  shift
  start_app "$@"
  wait_until 60 "the title window (${APP_ARGS[*]} $*)" window_shown Form2
  "$XCLOSE" "$(window_id Form2)"
  wait_for_exit
  [ "$APP_STATUS" = 0 ] || fail "${APP_ARGS[*]} $*: status $APP_STATUS: $(cat "$OUT/app.log")"
  [ "$(cat "$OUT/app.log")" = "$line" ] || fail "${APP_ARGS[*]} $*: printed '$(cat "$OUT/app.log")'"
}
APP_ARGS=(--zoom 8)
runs "spectrolab: at --zoom 8 the bench does not fit the screen's 102 x 77 pixels; it is drawn fitted to the screen" QT_SCALE_FACTOR=10
runs "spectrolab: at --zoom 8 the bench does not fit the screen's 1024 x 768 pixels; it is drawn fitted to the screen"
APP_ARGS=(--zoom=1)
runs "" QT_SCALE_FACTOR=0.1 QT_FONT_DPI=960
APP_ARGS=(--zoom 1)
echo "large scales and zooms: ok"

# quiet_run NAME ENV...: the program opens the bench and is closed; the log it wrote to
# stdout and stderr is in $OUT/app.log. No runtime folder, so that Qt has a note to make.
quiet_run() {
  local name=$1
  shift
  start_app -u XDG_RUNTIME_DIR "$@"
  open_bench "$name"
  "$XCLOSE" "$(window_id Form1)"
  wait_for_exit
  [ "$APP_STATUS" = 0 ] || fail "$*: status $APP_STATUS"
}
quiet_run quiet
[ ! -s "$OUT/app.log" ] || fail "a normal run printed: $(cat "$OUT/app.log")"
# SPECTROLAB_VERBOSE: 1, true, yes and on, in any case, ask for the messages; nothing else.
for value in 0 false no off ' ' 2 verbose; do
  quiet_run quiet-variable "SPECTROLAB_VERBOSE=$value"
  [ ! -s "$OUT/app.log" ] || fail "SPECTROLAB_VERBOSE='$value' printed: $(cat "$OUT/app.log")"
done
for value in 1 true YES On; do
  quiet_run verbose-variable "SPECTROLAB_VERBOSE=$value"
  grep -q XDG_RUNTIME_DIR "$OUT/app.log" || fail "SPECTROLAB_VERBOSE=$value kept Qt's messages back"
done
APP_ARGS=(--zoom 1 --verbose)
quiet_run verbose-option
APP_ARGS=(--zoom 1)
grep -q XDG_RUNTIME_DIR "$OUT/app.log" || fail "--verbose kept Qt's messages back"
echo "quiet run: ok"

# lost_display WHERE HOW: the display goes away while the program shows the title window
# or a message box over the bench, its X server ended or its connection killed; the
# program ends with status 2 and exactly one line.
lost_display() {
  local where=$1 how=$2 name="$1, $2"
  start_app
  case $where in
    title) wait_until 60 "the title window ($name)" window_shown Form2 ;;
    box)
      open_bench "lost-display-$how"
      xdotool mousemove 372 404 click 1  # the empty stage: a hint box
      wait_until 30 "the hint box ($name)" box_shown
      ;;
  esac
  case $how in
    "server ended")
      kill "$XVFB_PID"
      wait "$XVFB_PID" || true
      XVFB_PID=""
      ;;
    "connection killed") xkill -id "$(xdotool search --pid "$APP_PID" | head -n 1)" >/dev/null ;;
  esac
  wait_for_exit
  [ "$APP_STATUS" = 2 ] || fail "$name: status $APP_STATUS, expected 2: $(cat "$OUT/app.log")"
  [ "$(cat "$OUT/app.log")" = "spectrolab: lost the connection to the display" ] ||
    fail "$name: printed '$(cat "$OUT/app.log")'"
  [ -n "$XVFB_PID" ] || start_x
  echo "lost display ($name): ok"
}
lost_display title "connection killed"
lost_display title "server ended"
lost_display box "server ended"

# A screen of 8 bits a pixel (PseudoColor) cannot be drawn on: one line, status 2, and no
# window left blank.
kill "$XVFB_PID"
wait "$XVFB_PID" || true
SCREEN_DEPTH=8 start_x
start_app
wait_for_exit
[ "$APP_STATUS" = 2 ] || fail "8-bit screen: status $APP_STATUS, expected 2"
[ "$(wc -l <"$OUT/app.log")" = 1 ] && grep -q "^spectrolab: cannot draw on the display: .*8-bit" \
  "$OUT/app.log" || fail "8-bit screen: printed '$(cat "$OUT/app.log")'"
echo "8-bit screen: ok"
