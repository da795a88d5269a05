#!/usr/bin/env bash
# The program as a screen reader finds it over AT-SPI: every part the keyboard reaches is a
# node with its role and its name in the program's language; the title's and the lamp
# switch's default actions do what Enter does; the field of view's description follows
# the optics, and says so when the green line reaches the hair; the telescope's slider reads
# its position; the language switch's default action names every part in English.
#
# The program, the accessibility bus and the reader share one session bus.
if [ -z "${SPECTROLAB_SESSION_BUS:-}" ]; then
  SPECTROLAB_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"

READER=(/usr/bin/python3 "$(dirname "$0")/accessible.py")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
BUS_PID=$!
trap 'kill $BUS_PID 2>/dev/null || true; cleanup' EXIT

tree() { "${READER[@]}" tree 2>/dev/null; }
# A node of this role and name shows in the tree.
has() { tree | awk -F'\t' -v role="$1" -v name="$2" '$2 == role && $3 == name { found = 1 } END { exit !found }'; }
described() { "${READER[@]}" describe "$1"; }

start_x
start_app QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_until 60 "the title window" window_shown Form2
wait_until 60 "the title's start button in the tree" has "push button" 开始

# The title's default action opens the bench, as Enter does.
"${READER[@]}" press 开始
wait_until 30 "the bench" window_shown Form1
wait_until 30 "the bench painted" bench_painted bench

# Every part, with its role: buttons, and sliders where a part has a state to read.
for part in "push button	汞灯开关" "push button	托盘中的三棱镜" "push button	托盘中的光栅" \
  "push button	载物台" "slider	螺钉a" "slider	螺钉b" "slider	望远镜" \
  "slider	望远镜仰角调节螺钉" "push button	上游标读数窗口" "push button	下游标读数窗口" \
  "push button	清空实验记录" "slider	狭缝宽度旋钮" "label	望远镜视场"; do
  wait_until 30 "the part '$part' in the tree" has "${part%%	*}" "${part#*	}"
done
tree >"$OUT/tree.txt"

# The lamp switch's default action lights the lamp: its glow shows at the lamp.
glow_before=$(pixel "$(screenshot unlit)" 101 413)
"${READER[@]}" press 汞灯开关
lamp_lit() { [ "$(pixel "$(screenshot lit)" 101 413)" != "$glow_before" ]; }
wait_until 30 "the lamp lit by its default action" lamp_lit

# The grating on, and the telescope pressed on from 10: at 11 the green line is in the
# field but off the hair; at 12 it stands on the hair, and the field says so.
"${READER[@]}" press 托盘中的光栅
"${READER[@]}" press 望远镜
at_11() { described 望远镜视场 | grep -q '绿'; }
wait_until 30 "the green line in the field at 11" at_11
described 望远镜视场 | grep -q '绿线在竖直叉丝上' && fail "the green line on the hair at 11"
"${READER[@]}" press 望远镜
on_hair() { described 望远镜视场 | grep -q '绿线在竖直叉丝上'; }
wait_until 30 "the field to say the green line is on the hair" on_hair
described 望远镜视场 >"$OUT/field.txt"
# The telescope's slider reads its position.
[ "$("${READER[@]}" value 望远镜)" = 12 ] || fail "the telescope's value is $("${READER[@]}" value 望远镜), expected 12"

# The language switch's default action: every part's name in English, the state as it was.
"${READER[@]}" press 语言：中文
for part in "push button	Mercury lamp switch" "slider	Telescope" "label	Telescope's field of view" \
  "push button	Language: English"; do
  wait_until 30 "the part '$part' in the tree" has "${part%%	*}" "${part#*	}"
done
[ "$("${READER[@]}" value Telescope)" = 12 ] || fail "the telescope's value after the switch"
described "Telescope's field of view" | grep -q 'green line is on the vertical cross-hair' ||
  fail "the field after the switch: $(described "Telescope's field of view")"

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "accessibility: ok"
