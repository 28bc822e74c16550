#!/usr/bin/env bash
# The real editor on a display of its own, worked with real X input: it
# starts into its main window titled Quorvel:[new.zqs] at the designed size,
# a cell of the table takes typing, and choosing 文件 → 退出 ends the program
# with exit code 0. Screenshots of every step are kept in the output folder.
#
#   x11_session.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]
#
# Every wait is bounded; the script never hangs and always cleans up the
# X server and the editor it started.
set -euo pipefail

EXE=$(realpath "${1:?usage: x11_session.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]}")
OUT=${2:-$PWD/x11_session}
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
rm -f "$OUT"/*.png "$OUT"/*.log "$OUT/display"

for tool in Xvfb xdotool xdpyinfo import compare; do
  command -v "$tool" >/dev/null || { echo "x11_session: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

XVFB_PID=""
APP_PID=""
cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "x11_session: FAILED: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/failure.png" 2>/dev/null || true
  [ -f "$OUT/editor.log" ] && sed 's/^/  editor: /' "$OUT/editor.log"
  exit 1
}

# Polls COMMAND every 0.2 s for at most SECONDS; true as soon as it succeeds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 5))
  while ((tries-- > 0)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  return 1
}

# --- an X server on a free display -------------------------------------
# Xvfb picks the display number itself and writes it to the given file
# descriptor, so that parallel runs never share a display.
display_known() { [ -s "$OUT/display" ]; }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
wait_for 10 display_known || fail "no X server could be started"
export DISPLAY=":$(head -n 1 "$OUT/display")"
display_up() { xdpyinfo -display "$DISPLAY"; }
wait_for 10 display_up || fail "the X server on $DISPLAY does not answer"
echo "x11_session: display $DISPLAY"

# --- start-up ------------------------------------------------------------
cd "$(dirname "$EXE")"
"$EXE" >"$OUT/editor.log" 2>&1 &
APP_PID=$!

find_window() { xdotool search --onlyvisible --name "$1" | head -n 1; }
have_window() { [ -n "$(find_window "$1")" ]; }

# The converter Tamblix does not run here: before its window shows, the
# editor asks whether to start it. No.
wait_for 20 have_window '^Information$' || fail "the start-up question did not show"
QUESTION=$(find_window '^Information$')
import -window root "$OUT/1-question.png"
have_window '^Quorvel:' && fail "the main window showed before the question was answered"
timeout 5 xdotool windowfocus --sync "$QUESTION" 2>/dev/null || true
xdotool key --window "$QUESTION" --clearmodifiers alt+n
if ! wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Information$' | grep -q ."; then
  xdotool key --window "$QUESTION" Escape
  wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Information$' | grep -q ." ||
    fail "the start-up question could not be answered"
fi

wait_for 20 have_window '^Quorvel:\[new\.zqs\]$' || fail "no window titled Quorvel:[new.zqs]"
MAIN=$(find_window '^Quorvel:\[new\.zqs\]$')
eval "$(xdotool getwindowgeometry --shell "$MAIN")" # X, Y, WIDTH, HEIGHT
echo "x11_session: main window $WIDTH x $HEIGHT at $X,$Y"
# The designed client area is 626 x 394; the window holds it and the menu
# bar above it (the desktop's frame, if any, lies outside).
[ "$WIDTH" -eq 626 ] || fail "window width $WIDTH, expected 626"
MENU_BAR=$((HEIGHT - 394))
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

# --- 文件 → 退出 -----------------------------------------------------------
xdotool key --window "$MAIN" Return # leave the cell's editor
timeout 5 xdotool mousemove --sync $((X + 18)) $((Y + MENU_BAR / 2)) click 1
sleep 0.5
import -window root "$OUT/6-file-menu.png"
# 退出 is the last item of 文件: Up from the opened menu reaches it.
xdotool key Up
sleep 0.2
import -window root "$OUT/7-exit-chosen.png"
xdotool key Return

exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
wait_for 15 exited || fail "the editor did not end after 文件 → 退出"
set +e
wait "$APP_PID"
RC=$?
set -e
APP_PID=""
[ "$RC" -eq 0 ] || fail "the editor ended with exit code $RC"
echo "x11_session: PASSED (screenshots in $OUT)"
