#!/usr/bin/env bash
# The kept notebook at the real program's start: where the state folder cannot be written
# the program works on and keeps nothing; a damaged file is set aside, the notebook starts
# empty, a line on stderr says so in verbose mode, and the next reading is kept afresh.
. "$(dirname "$0")/lib.sh"

NOTEBOOK=360x163+660+533
# The grating lit at 12 and the upper window clicked: a reading written down.
record_at_12() {
  local empty=$1
  grating_at_12
  xdotool mousemove 364 308 mousemove 365 309 click 1
  wait_until 30 "the reading written down" differs $NOTEBOOK "$empty"
  expect_no_box "after the reading"
}
close_app() {
  "$XCLOSE" "$(window_id Form1)"
  wait_for_exit
  [ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
}

start_x

# --- A state folder that cannot be made (a file stands in its place): nothing is kept,
# the program works on.
blocked=$XDG_STATE_HOME/blocked
echo "not a folder" >"$blocked"
start_app XDG_STATE_HOME="$blocked" SPECTROLAB_VERBOSE=1
open_bench blocked
empty=$(area_now $NOTEBOOK)
record_at_12 "$empty"
close_app
grep -q "cannot keep the notebook" "$OUT/app.log" || fail "no line says the notebook is not kept"
[ "$(cat "$blocked")" = "not a folder" ] || fail "the file in the state folder's place changed"

# --- A damaged file: set aside, the notebook starts empty, and the next reading is kept.
kept=$XDG_STATE_HOME/spectrolab/notebook.json
mkdir -p "$(dirname "$kept")"
printf '{"format":"spectrolab-notebook","version":1,"records":[{"element":"gra' >"$kept"
start_app SPECTROLAB_VERBOSE=1
open_bench damaged
[ "$(area_now $NOTEBOOK)" = "$empty" ] || fail "the notebook does not start empty"
grep -q "set aside" "$OUT/app.log" || fail "no line says the damaged file was set aside"
aside=$(find "$(dirname "$kept")" -name 'notebook.json.bad-*')
[ -n "$aside" ] || fail "the damaged file was not set aside"
grep -q '"element":"gra' "$aside" || fail "the file set aside is not the damaged one"
record_at_12 "$empty"
has_12() { grep -q '"position":12' "$kept"; }
wait_until 30 "the reading kept afresh" has_12
close_app

# --- Quiet without --verbose, and the same for a folder in the file's place.
rm -f "$kept"
mkdir "$kept"
start_app
open_bench folder
[ "$(area_now $NOTEBOOK)" = "$empty" ] || fail "the notebook does not start empty"
close_app
[ ! -s "$OUT/app.log" ] || fail "a line on stderr without --verbose: $(cat "$OUT/app.log")"
[ "$(find "$(dirname "$kept")" -name 'notebook.json.bad-*' | wc -l)" = 2 ] ||
  fail "the folder in the file's place was not set aside"
echo "kept notebook: ok"
