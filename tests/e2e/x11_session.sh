#!/usr/bin/env bash
# The real editor on a display of its own, worked with real X input: it
# starts into its main window titled Quorvel:[new.zqs] at the designed size,
# a cell of the table takes typing, a table of two rows goes through the save
# and open dialogs into a scheme file and back, the encoding menu's marks
# follow a change, a full scheme of 22,001 rows opens within the limit of
# peak memory, and choosing 文件 → 退出 ends the program with exit code 0.
# Screenshots of every step are kept in the output folder.
#
#   x11_session.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]
#
# Every wait is bounded; the script never hangs and always cleans up the
# X server and the editor it started.
set -euo pipefail

HERE=$(dirname "$(realpath "$0")")
source "$HERE/x11_lib.sh"
session_arguments x11_session "$@"
need_tools Xvfb xdotool xdpyinfo import compare convert
start_display

# --- start-up ------------------------------------------------------------
# The advertisement state goes to a folder of the test's; no probe address,
# so the bar stays hidden and no network is touched.
rm -rf "$OUT/state"
export XDG_STATE_HOME="$OUT/state"
unset QUORVEL_PROBE_URL QUORVEL_AD_SERVER
start_editor
SHOT=1-question.png answer_converter_question
find_main_window
echo "x11_session: main window $WIDTH x $HEIGHT at $X,$Y"
# The designed client area is 626 x 394; the window holds it and the menu
# bar above it (the desktop's frame, if any, lies outside).
[ "$WIDTH" -eq 626 ] || fail "window width $WIDTH, expected 626"
((MENU_BAR >= 15 && MENU_BAR <= 40)) || fail "window height $HEIGHT: no 394-pixel client area under a menu bar"
sleep 0.5
import -window root "$OUT/2-started.png"
import -window "$MAIN" "$OUT/main-window.png"

# --- typing into a cell --------------------------------------------------
# Row 1's front cell: the grid panel starts at (36, 18) in the client area,
# below a 20-pixel header row and right of the 45-pixel number column.
CELL_X=$((X + 82))
CELL_Y=$((Y + MENU_BAR + 39))
CROP="76x18+$CELL_X+$CELL_Y"
import -window root -crop "$CROP" +repage "$OUT/3-cell-before.png"
timeout 5 xdotool mousemove --sync $((CELL_X + 38)) $((CELL_Y + 9)) click 1
sleep 0.3
xdotool type --delay 80 'abc'
sleep 0.5
import -window root "$OUT/4-typed.png"
import -window root -crop "$CROP" +repage "$OUT/5-cell-after.png"
CHANGED=$(compare -metric AE "$OUT/3-cell-before.png" "$OUT/5-cell-after.png" null: 2>&1 || true)
echo "x11_session: $CHANGED pixels of the cell changed"
[[ "$CHANGED" =~ ^[0-9]+$ ]] || fail "the cell images could not be compared: $CHANGED"
((CHANGED > 20)) || fail "typing did not change the cell ($CHANGED pixels)"
kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended while typing"

# --- a scheme saved and opened through the file dialogs ------------------
# Two rows typed with a GBK character in each cell, saved under a new name
# through the real save dialog, a new table, the file opened again through
# the open dialog; then "编码" → "Big5" and the marks move. Each dialog's OK
# is timed to the window's new title (the command has run; the repaint
# follows at once).
SCHEMES="$OUT/schemes"
rm -rf "$SCHEMES"
mkdir -p "$SCHEMES"
FRONT_X=$((CELL_X + 38))
BACK_X=$((X + 233 + 38))
ROW1_Y=$((CELL_Y + 9))
ROW2_Y=$((CELL_Y + 29))
ROWS_CROP="302x40+$CELL_X+$CELL_Y"
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# (--sync would wait for ever when the pointer stands there already.)
click() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}
type_text() { xdotool type --delay 120 "$1"; sleep 0.3; }

xdotool key Return # row 1's editor closes on "abc"
sleep 0.2
type_text '中'     # typing on the grid opens the editor over the old text
click "$BACK_X" "$ROW1_Y"
type_text '国'
click "$FRONT_X" "$ROW2_Y"
type_text '文'
click "$BACK_X" "$ROW2_Y"
type_text '字'
xdotool key Return
sleep 0.3
import -window root "$OUT/8-two-rows.png"

# Waits for the file dialog, types $1 into its name box over the proposed
# name and presses Return there; sets OK_AT to that moment.
answer_dialog() {
  dialog_type "$1" "$2"
  OK_AT=$(now_ms)
  xdotool key Return
}
title_is() { have_window "^Quorvel:\\[$1\\]\$"; }

file_menu Down Down Down Return # 保存方案文件
answer_dialog "$SCHEMES/two" 9-save-dialog.png
wait_for 10 title_is 'two\.zqs' || fail "the save did not make two.zqs the current file"
echo "x11_session: save: $(($(now_ms) - OK_AT)) ms from the dialog's OK to the new title"
sleep 0.5
import -window root -crop "$ROWS_CROP" +repage "$OUT/10-rows-saved.png"
SIZE=$(stat -c %s "$SCHEMES/two.zqs")
[ "$SIZE" -eq 88012 ] || fail "two.zqs holds $SIZE bytes, not 88012"
# TypeCode 11, Count 2, then 文字 (CE C4, D7 D6) before 中国 (D6 D0, B9 FA),
# each code low byte first; zeros after.
HEAD=$(head -c 16 "$SCHEMES/two.zqs" | od -An -tx1 | tr -d ' \n')
[ "$HEAD" = "0b00000002000000c4ced6d7d0d6fab9" ] || fail "two.zqs starts $HEAD"
[ -z "$(tail -c +17 "$SCHEMES/two.zqs" | tr -d '\0' | head -c 1)" ] || fail "two.zqs has bytes after its rows"

file_menu Down Return # 新建方案文件
wait_for 10 have_window '^Information$' || fail "no question before the new table"
xdotool key --clearmodifiers alt+y
wait_for 10 title_is 'new\.zqs' || fail "no new table"
sleep 0.5
import -window root -crop "$ROWS_CROP" +repage "$OUT/11-rows-new.png"

file_menu Down Down Return # 打开方案文件
answer_dialog "two.zqs" 12-open-dialog.png
wait_for 10 title_is 'two\.zqs' || fail "the open did not make two.zqs the current file"
echo "x11_session: open: $(($(now_ms) - OK_AT)) ms from the dialog's OK to the new title"
sleep 0.5
import -window root -crop "$ROWS_CROP" +repage "$OUT/13-rows-opened.png"
pixels_between() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
GONE=$(pixels_between "$OUT/10-rows-saved.png" "$OUT/11-rows-new.png")
BACK=$(pixels_between "$OUT/10-rows-saved.png" "$OUT/13-rows-opened.png")
echo "x11_session: rows: $GONE pixels differ on the new table, $BACK after the open"
((GONE > 100)) || fail "the new table looks like the saved rows ($GONE pixels differ)"
((BACK == 0)) || fail "the opened rows look other than the saved ones ($BACK pixels differ)"
import -window root "$OUT/14-opened.png"

# "编码" marks GBK; "Big5" chosen there, the mark moves to it. The check
# marks stand left of the items' captions, one item 25 pixels below the
# other, GBK first.
ENCODING_X=$((X + 136))
MARK_X=$((X + 126))
GBK_Y=$((Y + MENU_BAR + 5))
BIG5_Y=$((GBK_Y + 25))
# How dark the 16 x 16 pixels at ($2, $3) of the screenshot $1 are, 0 to 100.
darkness() {
  convert "$1" -crop "16x16+$2+$3" +repage -colorspace Gray -format "%[fx:int(100 - 100 * mean)]" info:
}
marks_in() {
  echo "GBK $(darkness "$1" "$MARK_X" "$GBK_Y"), Big5 $(darkness "$1" "$MARK_X" "$BIG5_Y")"
}
click "$ENCODING_X" $((Y + MENU_BAR / 2))
sleep 0.3
import -window root "$OUT/15-encoding-gbk.png"
click $((X + 160)) $((BIG5_Y + 8)) # Big5
click "$ENCODING_X" $((Y + MENU_BAR / 2))
sleep 0.3
import -window root "$OUT/16-encoding-big5.png"
click "$ENCODING_X" $((Y + MENU_BAR / 2)) # closes the menu
BEFORE=$(marks_in "$OUT/15-encoding-gbk.png")
AFTER=$(marks_in "$OUT/16-encoding-big5.png")
echo "x11_session: darkness of the marks: before ($BEFORE), after ($AFTER)"
read -r _ GBK_BEFORE _ BIG5_BEFORE <<<"${BEFORE//,/}"
read -r _ GBK_AFTER _ BIG5_AFTER <<<"${AFTER//,/}"
((GBK_BEFORE > BIG5_BEFORE + 5)) || fail "编码 does not mark GBK ($BEFORE)"
((BIG5_AFTER > GBK_AFTER + 5)) || fail "编码 does not mark Big5 after choosing it ($AFTER)"

# --- a full scheme through the open dialog, timed ------------------------
# 22,001 rows, lead bytes 81 to FE with trail bytes 40 to FE (no 7F), in
# ascending order as the editor saves; the title is polled without pause.
full_scheme() {
  local lead trail n=0 entry body=""
  for ((lead = 0x81; lead <= 0xFE && n < 22001; lead++)); do
    for ((trail = 0x40; trail <= 0xFE && n < 22001; trail++)); do
      ((trail == 0x7F)) && continue
      printf -v entry '\\x%02x\\x%02x\\x%02x\\x%02x' "$trail" "$lead" "$trail" "$lead"
      body+=$entry
      n=$((n + 1))
    done
  done
  printf '\x0b\x00\x00\x00\xf1\x55\x00\x00%b' "$body"
}
full_scheme >"$SCHEMES/full.zqs"
[ "$(stat -c %s "$SCHEMES/full.zqs")" -eq 88012 ] || fail "full.zqs was not written whole"
file_menu Down Down Return # 打开方案文件
answer_dialog "full.zqs" 17-open-full.png
until [ "$(xdotool getwindowname "$MAIN")" = "Quorvel:[full.zqs]" ]; do
  (($(now_ms) - OK_AT < 10000)) || fail "the full scheme did not open"
done
echo "x11_session: full scheme: $(($(now_ms) - OK_AT)) ms from the dialog's OK to the new title"
sleep 0.5
import -window root "$OUT/18-full-scheme.png"
xdotool mousemove "$FRONT_X" "$ROW2_Y" # off the menu bar again

# --- the peak memory holding the full scheme --------------------------------
# The process's peak resident size (VmHWM, in KiB) after everything above:
# the dialogs, the typing and the 22,001 rows. With a limit in
# QUORVEL_PEAK_RSS_LIMIT_KB (the test of the build for use sets one; a
# sanitizer build's shadow memory makes the figure meaningless) it must not
# pass it.
PEAK_KB=$(awk '/^VmHWM:/ {print $2}' "/proc/$APP_PID/status")
[[ "$PEAK_KB" =~ ^[0-9]+$ ]] || fail "no peak resident size in /proc/$APP_PID/status"
echo "x11_session: peak resident size with the full scheme: $PEAK_KB KiB ($((PEAK_KB / 1024)) MiB)"
if [ -n "${QUORVEL_PEAK_RSS_LIMIT_KB:-}" ]; then
  ((PEAK_KB <= QUORVEL_PEAK_RSS_LIMIT_KB)) ||
    fail "the peak resident size $PEAK_KB KiB passes the limit of $QUORVEL_PEAK_RSS_LIMIT_KB KiB"
fi

# --- 文件 → 退出 -----------------------------------------------------------
xdotool key --window "$MAIN" Return # leave the cell's editor
SHOTS=6- exit_through_menu
echo "x11_session: PASSED (screenshots in $OUT)"
