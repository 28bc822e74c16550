#!/usr/bin/env bash
# Text files and extracts in the real editor, on a display of its own, worked
# with real X input through its menus, tool buttons and file dialogs:
#   - 文件 → 数据导入 → 导入CSV文件 with a CSV file typed into the open
#     dialog: its rows appear after the new table's hundred;
#   - 文件 → 数据导出 → 导出文本文件 with a name typed into the save dialog
#     without extension: out.txt holds the table's lines, byte for byte, and
#     the desktop's opener (a stand-in on PATH) is handed that file;
#   - the tool button 把前列相同的相邻行抽出到csv文件中: temp/tmp_1.csv holds
#     the runs of equal fronts, and those rows leave the table (a second
#     export shows what is left);
#   - 工具 → 清除临时文件: the message 已删除临时文件1个 and an empty temp.
# The editor runs from a copy of the program folder in the output folder.
# Screenshots of every step are kept there.
#
#   textfiles_session.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/x11_lib.sh"
session_arguments textfiles_session "$@"
need_tools Xvfb xdotool xdpyinfo import compare cmp
rm -rf "$OUT/prog" "$OUT/data" "$OUT/state" "$OUT/opened.txt"

# --- a program folder of the test's own ------------------------------------
mkdir -p "$OUT/prog/user" "$OUT/prog/temp" "$OUT/data"
cp "$EXE" "$OUT/prog/"
find "$(dirname "$EXE")" -maxdepth 1 -name '*.so*' -exec cp {} "$OUT/prog/" \;
EXE="$OUT/prog/$(basename "$EXE")"
export PATH="$HERE/../support/bin:$PATH"
export QUORVEL_OPENED="$OUT/opened.txt"
export XDG_STATE_HOME="$OUT/state"
unset QUORVEL_PROBE_URL QUORVEL_AD_SERVER

# Three lines in GBK (中,国 and two rows with the front a).
printf '\xd6\xd0,\xb9\xfa\r\na,1\na,2\r\n' >"$OUT/data/in.csv"

start_display
start_editor
answer_converter_question
find_main_window
sleep 0.5
import -window root "$OUT/1-started.png"

# The table's area on the screen: the grid panel at (36, 18) of the client
# area, 364 x 374.
GRID="364x374+$((X + 36))+$((Y + MENU_BAR + 18))"

# The file dialog that the last command opened (titled Open, or Save As):
# NAME typed over the proposed one, then Enter; the dialog must close.
dialog_answer() {
  local name=$1
  dialog_type "$@"
  xdotool key Return
  wait_for 10 no_window '^(Open|Save As)$' || fail "the file dialog did not close on $name"
  sleep 0.5
}

# --- import through the open dialog -----------------------------------------
import -window root -crop "$GRID" +repage "$OUT/2-table-before.png"
# 数据导入 is the fifth item of 文件; its second item is the CSV import.
file_menu Down Down Down Down Down Right Down
import -window root "$OUT/3-import-item.png"
xdotool key Return
dialog_answer "$OUT/data/in.csv" 4-open-dialog.png
import -window root -crop "$GRID" +repage "$OUT/5-table-after.png"
import -window root "$OUT/5-imported.png"
CHANGED=$(compare -metric AE "$OUT/2-table-before.png" "$OUT/5-table-after.png" null: 2>&1 || true)
echo "textfiles_session: $CHANGED pixels of the table changed"
[[ "$CHANGED" =~ ^[0-9]+$ ]] || fail "the table images could not be compared: $CHANGED"
((CHANGED > 200)) || fail "the imported rows do not show ($CHANGED pixels changed)"

# --- export through the save dialog ------------------------------------------
# 数据导出 is the fourth item; its first item is the text export.
file_menu Down Down Down Down Right
xdotool key Return
dialog_answer "$OUT/data/out" 6-save-dialog.png
[ -f "$OUT/data/out.txt" ] || fail "no out.txt was written"
# The hundred empty rows, the two rows that lost the selection cut to two
# bytes, and the last row whole.
{
  for _ in $(seq 100); do printf ' , \r\n'; done
  printf '\xd6\xd0,\xb9\xfa\r\na,1\r\na,2\r\n'
} >"$OUT/data/expected.txt"
cmp "$OUT/data/out.txt" "$OUT/data/expected.txt" || fail "out.txt does not hold the table's lines"
opened_file() { grep -qxF "$1" "$OUT/opened.txt"; }
wait_for 5 opened_file "$OUT/data/out.txt" || fail "out.txt was not handed to the opener"

# --- the extract of equal neighbours -----------------------------------------
# The tool button at (6, 320) of the client area, 26 pixels square.
timeout 5 xdotool mousemove --sync $((X + 19)) $((Y + MENU_BAR + 333)) click 1
extract_written() { [ -s "$OUT/prog/temp/tmp_1.csv" ]; }
wait_for 10 extract_written || fail "no temp/tmp_1.csv was written"
sleep 0.5
import -window root "$OUT/7-extracted.png"
{
  for _ in $(seq 100); do printf ',\r\n'; done
  printf 'a,1\r\na,2\r\n'
} >"$OUT/data/expected-extract.csv"
cmp "$OUT/prog/temp/tmp_1.csv" "$OUT/data/expected-extract.csv" ||
  fail "temp/tmp_1.csv does not hold the runs of equal fronts"
wait_for 5 opened_file "$OUT/prog//temp/tmp_1.csv" || fail "tmp_1.csv was not handed to the opener"
# The rows go from the highest up while two or more are left: only the row
# of 中 stays.
file_menu Down Down Down Down Right
xdotool key Return
dialog_answer "$OUT/data/left" 8-save-dialog.png
printf '\xd6\xd0,\xb9\xfa\r\n' >"$OUT/data/expected-left.txt"
cmp "$OUT/data/left.txt" "$OUT/data/expected-left.txt" || fail "the extracted rows are still in the table"

# --- 工具 → 清除临时文件 --------------------------------------------------------
# 工具 is two menus to the right of 文件; its last item is the clean-up.
file_menu Right Right Up
import -window root "$OUT/9-clean-up-item.png"
xdotool key Return
wait_for 10 have_window '^Quorvel$' || fail "the clean-up showed no message"
sleep 0.3
import -window root "$OUT/10-clean-up-message.png"
# The box's OK has the focus.
timeout 5 xdotool windowfocus --sync "$(find_window '^Quorvel$')" 2>/dev/null || true
xdotool key Return
wait_for 5 no_window '^Quorvel$' || fail "the clean-up's message did not close"
[ -z "$(ls -A "$OUT/prog/temp")" ] || fail "temp still holds $(ls "$OUT/prog/temp")"

SHOTS=11- exit_through_menu
echo "textfiles_session: PASSED (screenshots in $OUT)"
