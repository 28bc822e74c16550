#!/usr/bin/env bash
# The real editor's commands timed end to end on an X server of its own,
# driven with xdotool as a user drives it:
#   - start to the first window: bench/startup.sh;
#   - 导入文本文件: 22,000 lines into a one-row table (a new table less its
#     empty rows), from the open dialog's OK to the repainted table;
#   - 保存方案文件 of the imported rows, from the save dialog's OK to the
#     window's new title: the save deletes the empty first row and sorts the
#     rest, which stand in the source's order;
#   - 打开方案文件: a full scheme of 22,001 rows (sorted, as the editor saves)
#     into a new table, from the open dialog's OK to the new title and to
#     the repainted table;
#   - 保存方案文件 of that scheme into a new file, to the new title (the file
#     must come out byte for byte as the one opened).
# The rows are the character pairs of data/opencc in GBK. A screen
# rectangle's repaint and the title are watched by quorvel_paint_wait
# (bench/x11/paint_wait.cpp) without pause; the OK is the moment before
# xdotool is started to press Return, so each figure includes the few
# milliseconds xdotool takes to start. The editor's peak resident size
# (VmHWM) after each run is shown too.
#
#   window_session.sh [BUILD_FOLDER] [RUNS]
#
# BUILD_FOLDER (default build) holds bin/quorvel and bench/quorvel_paint_wait
# (cmake --build BUILD_FOLDER --target quorvel quorvel_paint_wait). Prints
# each run and the medians, in milliseconds; screenshots and logs are kept
# in BUILD_FOLDER/bench/window_session.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
BUILD=$(realpath "${1:-build}")
RUNS=${2:-5}
source "$ROOT/tests/e2e/x11_lib.sh"
session_arguments window_session "$BUILD/bin/quorvel" "$BUILD/bench/window_session"
WAIT="$BUILD/bench/quorvel_paint_wait"
[ -x "$WAIT" ] || fail "$WAIT is missing: cmake --build $BUILD --target quorvel_paint_wait"
need_tools Xvfb xdotool xdpyinfo import python3 cmp
rm -rf "$OUT/data" "$OUT/state"
mkdir -p "$OUT/data"
export XDG_STATE_HOME="$OUT/state"
unset QUORVEL_PROBE_URL QUORVEL_AD_SERVER

# --- start to the first window -----------------------------------------------
START=$(bash "$HERE/startup.sh" "$EXE" "$RUNS" | tail -n 1)
echo "window_session: start-up, $START"

# --- the files: 22,000 lines and a full scheme -------------------------------
python3 - "$ROOT/data/opencc" "$OUT/data" <<'EOF'
import struct, sys
src, out = sys.argv[1], sys.argv[2]
pairs = []
for name in ("TSCharacters.txt", "STCharacters.txt"):
    for line in open(f"{src}/{name}", encoding="utf-8"):
        if not line.strip() or line.startswith("#") or "\t" not in line:
            continue
        a, b = line.split("\t", 1)
        try:
            pairs.append((a[0].encode("gbk"), b.split()[0][0].encode("gbk")))
        except (UnicodeEncodeError, IndexError):
            pass
pairs = [p for p in pairs if len(p[0]) == 2 and len(p[1]) == 2]
rows = [pairs[i % len(pairs)] for i in range(22001)]
with open(f"{out}/in.txt", "wb") as f:
    for a, b in rows[:22000]:
        f.write(a + b"," + b + b"\r\n")
code = lambda s: s[0] * 256 + s[1]
items = sorted(((code(a), code(b)) for a, b in rows), key=lambda e: e[0])
with open(f"{out}/full.zqs", "wb") as f:
    f.write(struct.pack("<ii", 11, len(items)))
    for front, back in items:
        f.write(struct.pack("<HH", front, back))
EOF
[ "$(stat -c %s "$OUT/data/full.zqs")" -eq 88012 ] || fail "full.zqs was not written whole"

# --- the commands ------------------------------------------------------------
now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# Answers the file dialog that shows with NAME and times its OK: the rest
# of the arguments are quorvel_paint_wait's after the window. Sets PAINT and
# TITLE to the milliseconds from the OK (-1 for what was not waited for).
timed_dialog() {
  dialog_type "$1" "$2"
  shift 2
  rm -f "$OUT/wait.out"
  "$WAIT" "$MAIN" "$@" >"$OUT/wait.out" &
  local waiter=$!
  ready() { grep -q '^ready$' "$OUT/wait.out"; }
  wait_for 5 ready || fail "quorvel_paint_wait did not start"
  local ok
  ok=$(now_ms)
  xdotool key Return
  wait "$waiter" || fail "the command after $shot did not end in 30 s"
  PAINT=$(awk -v ok="$ok" '$1 == "paint" {print $2 - ok}' "$OUT/wait.out")
  TITLE=$(awk -v ok="$ok" '$1 == "title" {print $2 - ok}' "$OUT/wait.out")
  PAINT=${PAINT:--1}
  TITLE=${TITLE:--1}
}

: >"$OUT/import" && : >"$OUT/save-unsorted" && : >"$OUT/save" && : >"$OUT/open-title" && : >"$OUT/open-paint" && : >"$OUT/peak"
start_display
for run in $(seq "$RUNS"); do
  LOG=editor-$run.log start_editor
  answer_converter_question
  find_main_window
  GRID=("$((X + 36))" "$((Y + MENU_BAR + 18))" 364 374)
  sleep 0.5

  # 清除所有空行 (the tool button at (6, 200) of the client area): one row
  # is left, and the message says so.
  timeout 5 xdotool mousemove --sync $((X + 19)) $((Y + MENU_BAR + 213)) click 1
  wait_for 10 have_window '^Quorvel$' || fail "清除所有空行 showed no message"
  timeout 5 xdotool windowfocus --sync "$(find_window '^Quorvel$')" 2>/dev/null || true
  xdotool key Return
  wait_for 5 no_window '^Quorvel$' || fail "the message did not close"
  sleep 0.3

  file_menu Down Down Down Down Down Right # 数据导入 → 导入文本文件
  xdotool key Return
  timed_dialog "$OUT/data/in.txt" "import-$run.png" "${GRID[@]}"
  echo "$PAINT" >>"$OUT/import"
  sleep 0.5
  import -window root "$OUT/imported-$run.png"
  have_window '^Quorvel$' && fail "the import showed a message"

  # The imported rows stand in the source's order: this save sorts them.
  file_menu Down Down Down # 保存方案文件
  xdotool key Return
  timed_dialog "$OUT/data/imported-$run" "save-imported-$run.png" 0 0 0 0 \
    "Quorvel:[imported-$run.zqs]"
  echo "$TITLE" >>"$OUT/save-unsorted"
  [ "$(stat -c %s "$OUT/data/imported-$run.zqs")" -eq 88012 ] || fail "imported-$run.zqs was not written"

  file_menu Down Return # 新建方案文件
  wait_for 10 have_window '^Information$' || fail "no question before the new table"
  xdotool key --clearmodifiers alt+y
  title_new() { [ "$(xdotool getwindowname "$MAIN")" = 'Quorvel:[new.zqs]' ]; }
  wait_for 10 title_new || fail "no new table"
  sleep 0.5
  file_menu Down Down # 打开方案文件
  xdotool key Return
  timed_dialog "$OUT/data/full.zqs" "open-$run.png" "${GRID[@]}" "Quorvel:[full.zqs]"
  echo "$TITLE" >>"$OUT/open-title"
  echo "$PAINT" >>"$OUT/open-paint"
  sleep 0.5
  import -window root "$OUT/opened-$run.png"

  file_menu Down Down Down # 保存方案文件
  xdotool key Return
  timed_dialog "$OUT/data/saved-$run" "save-$run.png" 0 0 0 0 "Quorvel:[saved-$run.zqs]"
  echo "$TITLE" >>"$OUT/save"
  cmp -s "$OUT/data/saved-$run.zqs" "$OUT/data/full.zqs" || fail "saved-$run.zqs differs from full.zqs"
  PEAK=$(awk '/^VmHWM:/ {print $2}' "/proc/$APP_PID/status")
  echo "$PEAK" >>"$OUT/peak"

  echo "window_session: run $run: import $(tail -n 1 "$OUT/import") ms," \
    "save of the imported rows $(tail -n 1 "$OUT/save-unsorted") ms," \
    "open $(tail -n 1 "$OUT/open-title") ms to the title and $(tail -n 1 "$OUT/open-paint") ms to the table," \
    "save $(tail -n 1 "$OUT/save") ms, peak resident size $PEAK KiB"
  exit_through_menu
done

echo "window_session: median of $RUNS runs: start-up $START;" \
  "import $(median <"$OUT/import") ms; save of the imported rows $(median <"$OUT/save-unsorted") ms;" \
  "open $(median <"$OUT/open-title") ms to the title, $(median <"$OUT/open-paint") ms to the table;" \
  "save $(median <"$OUT/save") ms;" \
  "peak resident size $(median <"$OUT/peak") KiB"
