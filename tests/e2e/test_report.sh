#!/usr/bin/env bash
# The notebook leaves the program, in the real window with real clicks and keys: the whole
# experiment recorded; the report saved through the file dialog as a PDF, the name typed
# in, and read back with pdftotext; the readings saved as CSV and parsed; the report
# printed through the print dialog to a PDF file; and the kept notebook: the program
# killed right after a click recorded finds the reading again at its next start.
. "$(dirname "$0")/lib.sh"

# The home (lib.sh makes a fresh one) is where the print dialog writes its PDF.
cd "$HOME"
KEPT=$XDG_STATE_HOME/spectrolab/notebook.json

NOTEBOOK=360x163+660+533
SAVE="896 547"   # the notebook's buttons: save, print, clear
PRINT="942 547"
CLEAR="988 547"
UPPER="364 308"
LOWER="376 492"
# record AT WINDOW: hover a vernier window and click it; the notebook and its file change.
record() {
  local before
  before=$(cat "$KEPT" 2>/dev/null || true)
  hover $2
  click_changes $2 1 $NOTEBOOK "the readings at $1 written down"
  kept_changed() { [ "$(cat "$KEPT" 2>/dev/null)" != "$before" ]; }
  wait_until 30 "the notebook kept after the reading at $1" kept_changed
}
# The window of the program with this exact title (the dialogs are its own top-levels).
dialog_id() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return
  done
}
dialog_shown() { [ -n "$(dialog_id "$1")" ]; }
dialog_gone() { [ -z "$(dialog_id "$1")" ]; }

start_x
# Under a locale that writes a decimal comma, as the toolkit sets the C library's locale
# from the environment: the report must still read "2.470", never "2,470". The report
# checked here is the Chinese one, which --lang asks for (the locale would give English).
APP_ARGS+=(--lang zh)
start_app LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
open_bench

# --- The whole experiment, every reading written down through a click. ---
click_changes 180 380 1 40x40+80+390 "the lamp's glow"
click_changes 148 156 1 120x120+320+350 "the prism on the stage"
for from in 10 5 4 3; do turn $from 3; done
for i in 1 2 3 4 5; do click_changes 284 508 3 240x180+720+320 "screw a, press $i"; done
record 2 "$UPPER"
for from in 2 3 4 5 10 15 16 17; do turn $from 1; done
record 18 "$UPPER"
click_changes 340 148 1 120x120+320+350 "the grating on the stage"
for from in 18 17 16 15; do turn $from 3; done
record 14 "$LOWER"
turn 14 3
record 13 "$LOWER"
turn 13 3
record 12 "$LOWER"
for from in 12 11 10 9; do turn $from 3; done
record 8 "$UPPER"
turn 8 3
record 7 "$UPPER"
turn 7 3
record 6 "$UPPER"
screenshot recorded >/dev/null

# --- Saved as PDF: the dialog offers the day's name; the name is typed in with real keys.
click $SAVE
wait_until 30 "the save dialog" dialog_shown 保存实验记录
id=$(dialog_id 保存实验记录)
screenshot save-dialog >/dev/null
xdotool windowfocus --sync "$id" key ctrl+a
xdotool type --delay 30 "$HOME/实验报告.pdf"
xdotool key Return
wait_until 30 "the save dialog to close" dialog_gone 保存实验记录
wait_until 30 "the PDF written" test -s "$HOME/实验报告.pdf"
expect_no_box "after saving"
pdftotext "$HOME/实验报告.pdf" "$OUT/report.txt"
[ "$(pdfinfo "$HOME/实验报告.pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "the report is not one page"
pdfinfo "$HOME/实验报告.pdf" | grep -q "^Page size:.*(A4)" || fail "the report is not A4"
# Every reading, and every result with its formula.
for text in 分光计的调节和使用 "spectrolab 1" \
  "三棱镜 第一面" 324°13′ 144°21′ "三棱镜 第二面" 84°8′ 264°22′ \
  54°21′ 234°15′ 28°44′ 208°46′ 55°2′ 234°50′ 27°58′ 208°2′ 55°8′ 235°8′ 28°5′ 207°55′ \
  "φ = 119°58′，顶角 A = 180° − φ = 60°2′" \
  "衍射角 θ绿 = (Δ上游标 + Δ下游标) / 4 = 12°46.5′" \
  "衍射角 θ黄 577.0 = (Δ上游标 + Δ下游标) / 4 = 13°28′" \
  "衍射角 θ黄 579.1 = (Δ上游标 + Δ下游标) / 4 = 13°34′" \
  "光栅常数 d = λ绿 / sin θ = 2.470 µm，即 404.9 条/mm" \
  "575.1 nm" "577.0 nm" −0.32% "579.3 nm" "579.1 nm" +0.04% 姓名 班级; do
  grep -qF -- "$text" "$OUT/report.txt" || fail "the PDF lacks '$text'"
done
pdftoppm -r 80 -png -singlefile "$HOME/实验报告.pdf" "$OUT/report"

# --- The readings as CSV: the other file type in the same dialog. ---
click $SAVE
wait_until 30 "the save dialog" dialog_shown 保存实验记录
id=$(dialog_id 保存实验记录)
xdotool windowfocus --sync "$id" key ctrl+a
xdotool type --delay 30 "$HOME/读数.csv"
xdotool key Return
wait_until 30 "the save dialog to close" dialog_gone 保存实验记录
wait_until 30 "the CSV written" test -s "$HOME/读数.csv"
python3 - "$HOME/读数.csv" <<'PY' || fail "the CSV does not hold the readings"
import csv, sys
raw = open(sys.argv[1], "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
rows = list(csv.reader(raw.decode("utf-8-sig").splitlines()))
assert rows[0][:4] == ["元件", "测量位置", "望远镜位置", "谱线"], rows[0]
got = {(r[0], r[2]): (r[3], r[4:]) for r in rows[1:]}
want = {("三棱镜", "2"): ("", ["324", "13", "144", "21"]),
        ("三棱镜", "18"): ("", ["84", "8", "264", "22"]),
        ("光栅", "8"): ("绿", ["54", "21", "234", "15"]),
        ("光栅", "12"): ("绿", ["28", "44", "208", "46"]),
        ("光栅", "7"): ("黄 577.0", ["55", "2", "234", "50"]),
        ("光栅", "13"): ("黄 577.0", ["27", "58", "208", "2"]),
        ("光栅", "6"): ("黄 579.1", ["55", "8", "235", "8"]),
        ("光栅", "14"): ("黄 579.1", ["28", "5", "207", "55"])}
assert got == want, got
PY

# --- Printed with Ctrl+P through the print dialog, to Qt's PDF output in the home folder.
xdotool mousemove 1000 900 key ctrl+p
wait_until 30 "the print dialog" dialog_shown Print
screenshot print-dialog >/dev/null
xdotool windowfocus --sync "$(dialog_id Print)" key Return
wait_until 30 "the print dialog to close" dialog_gone Print
printed=$(find "$HOME" -maxdepth 1 -name '分光计实验记录-*.pdf' | head -n 1)
wait_until 30 "the printed PDF" test -s "$printed"
pdftotext "$printed" - | grep -qF "衍射角 θ黄 579.1 = (Δ上游标 + Δ下游标) / 4 = 13°34′" ||
  fail "the printed page lacks the results"

# --- A failure to save says what failed and where, and changes nothing: here a name
# whose folder is a file, which no user, root included, can write into.
before=$(md5sum < "$HOME/实验报告.pdf")
files=$(ls -A "$HOME")
click $SAVE
wait_until 30 "the save dialog" dialog_shown 保存实验记录
xdotool windowfocus --sync "$(dialog_id 保存实验记录)" key ctrl+a
xdotool type --delay 30 "$HOME/实验报告.pdf/r.pdf"
xdotool key Return
answer_box 保存实验记录 save-failed
[ "$(md5sum < "$HOME/实验报告.pdf")" = "$before" ] || fail "a failed save changed the file in its way"
[ "$(ls -A "$HOME")" = "$files" ] || fail "a failed save left a file behind"

# --- The clear button asks; Escape says no and keeps everything. ---
kept=$(cat "$KEPT")
written=$(area_now $NOTEBOOK)
click $CLEAR
wait_until 30 "the question before clearing" box_shown
screenshot clear-question >/dev/null
xdotool windowfocus --sync "$(boxes | head -n 1)" key Escape
wait_until 30 "the question to close" no_box
[ "$(area_now $NOTEBOOK)" = "$written" ] || fail "saying no cleared the notebook"
[ "$(cat "$KEPT")" = "$kept" ] || fail "saying no changed the kept notebook"

# --- Killed: what was written comes back at the next start. ---
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
start_app
open_bench restored
[ "$(area_now $NOTEBOOK)" = "$written" ] || fail "the notebook did not come back after a kill"

# The clear button, said yes to (Tab to the clearing button, then space), clears the
# screen and the file.
click $CLEAR
wait_until 30 "the question before clearing" box_shown
xdotool windowfocus --sync "$(boxes | head -n 1)" key Tab space
wait_until 30 "the question to close" no_box
empty_now() { [ "$(area_now $NOTEBOOK)" != "$written" ]; }
wait_until 30 "the notebook cleared" empty_now
python3 -c 'import json,sys; assert json.load(open(sys.argv[1]))["records"] == []' "$KEPT" ||
  fail "clearing left readings in the kept notebook"
empty=$(area_now $NOTEBOOK)

# Killed the moment a click has recorded: the reading is in the file, and on the page at
# the next start.
click_changes 180 380 1 40x40+80+390 "the lamp's glow"
click_changes 340 148 1 120x120+320+350 "the grating on the stage"
turn 10 1
turn 11 1
hover $UPPER
click $UPPER
has_12() { grep -q '"position":12' "$KEPT"; }
wait_until 30 "the reading at 12 kept" has_12
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$KEPT" || fail "the kept notebook is damaged"
start_app
open_bench killed
[ "$(area_now $NOTEBOOK)" != "$empty" ] || fail "the reading at 12 did not come back"

"$XCLOSE" "$(window_id Form1)"
wait_for_exit
[ "$APP_STATUS" = 0 ] || fail "the program ended with status $APP_STATUS"
echo "report: ok"
