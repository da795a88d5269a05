#!/usr/bin/env bash
# A soak of the real program: thousands of random mouse actions over the bench (moves and
# presses of all three buttons, mostly where the apparatus is), message boxes answered as
# they come. At the end the program is still running, shows no error box and still
# answers a click on the lamp switch.
#
#   SOAK_ACTIONS=20000 SOAK_SEED=123 ... test_soak.sh   # longer, or a replay
. "$(dirname "$0")/lib.sh"

ACTIONS=${SOAK_ACTIONS:-8000}
SEED=${SOAK_SEED:-20240601}
BATCH=12  # actions per xdotool invocation; boxes are looked for between batches
echo "soak: $ACTIONS actions, seed $SEED"
RANDOM=$SEED

start_x
start_app
open_bench

alive() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after $sent actions: $(tail -n 5 "$OUT/app.log")"
}

# Answers whatever boxes are open (the clear button's question with its default, no) and
# closes the save and print dialogs unused, in either language (a click can land on the
# language switch); an error report fails the soak.
answered=0
answer_boxes() {
  local id name key
  for id in $(boxes); do
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    case "$name" in
      警告 | 提示 | 实验记录 | Warning | Note | "Lab notebook") key=Return ;;
      保存实验记录 | "Save the lab notebook" | Print) key=Escape ;;
      *) fail "a box titled '$name' after $sent actions" ;;
    esac
    timeout 5 xdotool windowfocus --sync "$id" key $key 2>/dev/null || true
    answered=$((answered + 1))
  done
}

# Where the apparatus and the field of view are (pixels), and anywhere at all.
point() {
  if [ $((RANDOM % 10)) -lt 8 ]; then
    echo $((RANDOM % 700)) $((RANDOM % 720))
  else
    echo $((RANDOM % SCREEN_W)) $((RANDOM % SCREEN_H))
  fi
}

sent=0
while [ $sent -lt "$ACTIONS" ]; do
  commands=()
  for _ in $(seq $BATCH); do
    read -r x y <<<"$(point)"
    case $((RANDOM % 8)) in
      0 | 1 | 2) commands+=(mousemove "$x" "$y") ;;
      3 | 4 | 5) commands+=(mousemove "$x" "$y" click --delay 0 1) ;;
      6) commands+=(mousemove "$x" "$y" click --delay 0 3) ;;
      7) commands+=(mousemove "$x" "$y" click --delay 0 2) ;;
    esac
  done
  xdotool "${commands[@]}"
  sent=$((sent + BATCH))
  alive
  answer_boxes
done
echo "soak: $sent actions sent, $answered message boxes answered"

# Let the last events and boxes settle: nothing open for a moment, twice in a row.
settled() {
  answer_boxes
  no_box && sleep 0.2 && no_box
}
wait_until 60 "the boxes to settle" settled
alive
screenshot after-soak >/dev/null

# Still answering: a click on the lamp switch toggles the glow beside the lamp.
glow() { "$CONVERT" "$(screenshot probe)" -crop 40x40+80+390 +repage -format '%#' info:; }
before=$(glow)
xdotool mousemove 180 380 click 1
toggled() { [ "$(glow)" != "$before" ]; }
wait_until 30 "the lamp to answer a click after the soak" toggled
expect_no_box "after the last click"
rm -f "$OUT/probe.png"

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "soak: ok"
