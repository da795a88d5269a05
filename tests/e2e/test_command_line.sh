#!/usr/bin/env bash
# The command line and the program's endings: --help and --version, refused arguments
# (the toolkit's own options included) with status 64 whether a display is set or not, a
# run that prints nothing, the toolkit's messages back on request, a display lost while
# the program runs, and a screen the program cannot draw on.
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
for word in --help --version --verbose; do
  grep -q -- "$word" "$STDOUT" || fail "--help does not list $word"
done
# Every exit status, at the start of a line of the "Exit status" part.
for status in 0 1 2 3 64; do
  sed -n '/^Exit status/,/^$/p' "$STDOUT" | grep -q "^ *$status  " ||
    fail "--help does not list exit status $status"
done
run_direct short-help -h
cmp -s "$STDOUT" "$OUT/help.stdout" || fail "-h and --help differ"

run_direct version --version
[ "$STATUS" = 0 ] || fail "--version: status $STATUS"
grep -Eqx 'spectrolab [0-9]+\.[0-9]+\.[0-9]+' "$STDOUT" ||
  fail "--version printed '$(cat "$STDOUT")'"

# refused NAMED ARGS...: status 64, nothing on stdout and one line on stderr that names
# NAMED and points to --help; the same with no display set and with one.
refused() {
  local named=$1
  shift
  run_direct refused "$@"
  [ "$STATUS" = 64 ] || fail "$*: status $STATUS without a display, expected 64"
  [ ! -s "$STDOUT" ] || fail "$*: wrote to stdout"
  [ "$(wc -l <"$STDERR")" = 1 ] || fail "$*: not one line on stderr: $(cat "$STDERR")"
  grep -qF -- "'$named'" "$STDERR" || fail "$*: the line does not name $named: $(cat "$STDERR")"
  grep -qF -- "--help" "$STDERR" || fail "$*: the line does not point to --help"

  STATUS=0
  "$SPECTROLAB" "$@" >"$OUT/refused.stdout" 2>"$OUT/refused.stderr" </dev/null || STATUS=$?
  [ "$STATUS" = 64 ] || fail "$*: status $STATUS with a display, expected 64"
  cmp -s "$OUT/refused.stderr" "$STDERR" || fail "$*: a different line with a display"
}

start_x
# The argument named, then the command line.
while read -r named arguments; do
  read -r -a words <<<"$arguments"
  refused "$named" "${words[@]}"
done <<'EOF'
--no-such-option  --no-such-option
-reverse          -reverse
-qwindowgeometry  -qwindowgeometry 200x200+0+0
-platform         -platform offscreen
-display          -display :0
-style            -style fusion
--version         --version=2
stray             stray
stray             --help stray
--version         -- --version
0                 --zoom 0
9                 --zoom 9
fitted            --zoom fitted
--zoom            --zoom
EOF
echo "refused arguments: ok"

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
quiet_run verbose-variable SPECTROLAB_VERBOSE=1
grep -q XDG_RUNTIME_DIR "$OUT/app.log" || fail "SPECTROLAB_VERBOSE=1 kept Qt's messages back"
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
