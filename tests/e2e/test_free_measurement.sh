#!/usr/bin/env bash
# Free measurement in the real window, read from the screen's pixels like a student reads
# the field: on bench 1234, turn the telescope by its arm to each prism face and to the
# green first order on each side of the straight-through beam, fine-adjust until the image
# stands on the vertical hair, and click a vernier window. The notebook's apex angle and
# spacing then match what --answers prints for the bench, within 1′ and 0.1 %.
. "$(dirname "$0")/lib.sh"

BENCH=1234
RESULTS="$OUT/results.txt"
rm -f "$RESULTS"
start_x
APP_ARGS=(--zoom 1 --mode free --bench "$BENCH")
start_app SPECTROLAB_RESULTS="$RESULTS"
wait_until 60 "the title window" window_shown Form2
xdotool mousemove 640 512 click 1
wait_until 30 "the bench" window_shown Form1
# The field of view is dark: free measurement looks into a telescope.
field_dark() { [ "$(pixel "$(screenshot bench)" 800 460)" = 0c0e13 ]; }
wait_until 30 "the dark field of view" field_dark

# At actual size: the stage's centre, where the telescope turns, the vertical hair's x, a
# minute of telescope turn across the field (±2° over its 80-pixel radius), the
# fine-adjust screw, and the upper vernier window.
STAGE_X=372.5
STAGE_Y=404.5
HAIR=837
SCREW_X=499
SCREW_Y=519
angle=0  # degrees, as far as the drags went

# drag_to DEGREES: takes hold of the arm 170 pixels out (clear of the elevation screw beside
# it at the faces) and drags it round the stage.
drag_to() {
  local target=$1 steps=12 i
  read -r x y < <(awk -v a="$angle" -v cx=$STAGE_X -v cy=$STAGE_Y \
    'BEGIN { r = atan2(0, -1) / 180; printf "%d %d\n", cx + 170 * cos(a * r), cy + 170 * sin(a * r) }')
  xdotool mousemove "$x" "$y" mousedown 1
  for i in $(seq 1 $steps); do
    read -r x y < <(awk -v a="$angle" -v t="$target" -v i="$i" -v n=$steps -v cx=$STAGE_X \
      -v cy=$STAGE_Y 'BEGIN { r = atan2(0, -1) / 180; b = a + (t - a) * i / n;
                              printf "%d %d\n", cx + 170 * cos(b * r), cy + 170 * sin(b * r) }')
    xdotool mousemove "$x" "$y"
  done
  xdotool mouseup 1
  angle=$target
}

# centre_of SHOT ROW RULE WEIGHT: the centroid, in pixels, of the pixels of one row across
# the field that an awk condition on r, g, b picks, each weighted by an awk expression.
centre_of() {
  "$CONVERT" "$1" -crop 150x1+762+"$2" +repage -depth 8 txt:- |
    awk -F'[,:() ]+' -v from=762 "NR > 1 { r = \$3; g = \$4; b = \$5;
      if ($3) { w = $4; s += w * (\$1 + from + 0.5); n += w } }
      END { if (n > 0) printf \"%.2f\", s / n; else print \"none\" }"
}

# set_on_hair NAME ROW RULE WEIGHT PIXELS_PER_MINUTE: fine-adjusts until the image the
# rule picks stands on the hair; each click of the screw turns the telescope a minute.
set_on_hair() {
  local name=$1 row=$2 rule=$3 weight=$4 step=$5 c clicks tries=0
  while :; do
    seen() { c=$(centre_of "$(screenshot "$name")" "$row" "$rule" "$weight") && [ "$c" != none ]; }
    wait_until_quietly 30 seen || fail "$name: nothing in the field on row $row"
    # The image stands right of the hair while the telescope is short of it: turn on.
    clicks=$(awk -v c="$c" -v h=$HAIR -v s="$step" 'BEGIN { d = (c - h) / s; printf "%d", d < 0 ? d - 0.5 : d + 0.5 }')
    [ "$clicks" = 0 ] && break
    tries=$((tries + 1))
    [ $tries -le 8 ] || fail "$name: the image will not settle on the hair (at $c)"
    local button=1 n=$clicks
    [ "$clicks" -lt 0 ] && button=3 n=$((-clicks))
    xdotool mousemove $SCREW_X $SCREW_Y
    for _ in $(seq 1 "$n"); do xdotool click "$button"; done
    # The last click has turned the telescope once the image has moved.
    moved() { [ "$(centre_of "$(screenshot "$name")" "$row" "$rule" "$weight")" != "$c" ]; }
    wait_until 30 "$name to move" moved
  done
  echo "$name on the hair at column $c"
}

record() {
  xdotool mousemove 364 308
  xdotool mousemove 366 309 click 1
}

# The prism: each face's reflected cross, its vertical stroke, moves 4/3 pixel a minute.
xdotool mousemove 120 155 click 1  # the prism in the tray
answers=$("$SPECTROLAB" --answers "$BENCH")
true_apex=$(awk -F'[()]' '/^apex/ { split($2, a, " "); print a[1] }' <<<"$answers")
true_d=$(awk '/^grating spacing/ { print $5 }' <<<"$answers")
normal=$(awk -v a="$true_apex" 'BEGIN { printf "%.3f", 90 - a / 2 }')
orange='r > 150 && r > g && b < 150'
drag_to "-$normal"
set_on_hair face-1 441 "$orange" 'r' 1.333
record
drag_to "$normal"
set_on_hair face-2 374 "$orange" 'r' 1.333
record

# The grating: the green line's band, two-thirds of a pixel a minute.
xdotool mousemove 180 380 click 1  # the lamp
xdotool mousemove 340 148 click 1  # the grating
green='g > 40 && g > 2 * r && g > 2 * b'
green_angle=$(awk '$1 == "546.07" && $2 == "+1" {
  v = $3; gsub(/′/, "", v); split(v, dm, /°/); printf "%.3f", dm[1] + dm[2] / 60 }' <<<"$answers")
drag_to "$green_angle"
set_on_hair green-plus 400 "$green" 'g - 14' 0.667
record
drag_to "-$green_angle"
set_on_hair green-minus 400 "$green" 'g - 14' 0.667
record
screenshot notebook >/dev/null

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
[ -s "$RESULTS" ] || fail "the notebook worked out nothing"
cat "$RESULTS"
head -n 3 <<<"$answers"
awk -v got="$(awk '$1 == "apex" { print $2 }' "$RESULTS")" -v want="$true_apex" \
  'BEGIN { d = (got - want) * 60; exit !(d < 1 && d > -1) }' ||
  fail "apex angle $(grep apex "$RESULTS"), the bench's is $true_apex"
awk -v got="$(awk '$1 == "spacing" { print $2 }' "$RESULTS")" -v want="$true_d" \
  'BEGIN { d = (got - want) / want; exit !(d < 0.001 && d > -0.001) }' ||
  fail "spacing $(grep spacing "$RESULTS"), the bench's is $true_d"
echo "free measurement: ok"
