# Shared steps of the scripts that work the real editor on an X server of
# their own. A script sources it and calls session_arguments first; it sets
# a trap that cleans up what start_display and start_editor started.
#
# Every wait is bounded; nothing here hangs.

# session_arguments NAME "$@": the script's arguments QUORVEL_EXECUTABLE
# [OUTPUT_FOLDER] as EXE and OUT (made, emptied of earlier screenshots and
# logs), and NAME as TAG for messages.
session_arguments() {
  TAG=$1
  EXE=$(realpath "${2:?usage: $TAG.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]}")
  OUT=${3:-$PWD/$TAG}
  mkdir -p "$OUT"
  OUT=$(realpath "$OUT")
  rm -f "$OUT"/*.png "$OUT"/*.log
}

XVFB_PID=""
APP_PID=""
EXTRA_PIDS=()
cleanup() {
  local pid
  for pid in "$APP_PID" "${EXTRA_PIDS[@]}" "$XVFB_PID"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "$TAG: FAILED: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/failure.png" 2>/dev/null || true
  [ -f "$OUT/editor.log" ] && sed 's/^/  editor: /' "$OUT/editor.log"
  exit 1
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
  done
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

# An X server on a free display: Xvfb picks the display number itself and
# writes it to the given file descriptor, so parallel runs never share one.
start_display() {
  rm -f "$OUT/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
  XVFB_PID=$!
  display_known() { [ -s "$OUT/display" ]; }
  wait_for 10 display_known || fail "no X server could be started"
  export DISPLAY=":$(head -n 1 "$OUT/display")"
  display_up() { xdpyinfo -display "$DISPLAY"; }
  wait_for 10 display_up || fail "the X server on $DISPLAY does not answer"
  echo "$TAG: display $DISPLAY"
}

find_window() { xdotool search --onlyvisible --name "$1" | head -n 1; }
have_window() { [ -n "$(find_window "$1")" ]; }
no_window() { [ -z "$(find_window "$1")" ]; }

# Starts the editor EXE from its folder, its output in editor.log (LOG
# names another file).
start_editor() {
  (cd "$(dirname "$EXE")" && exec "$EXE") >"$OUT/${LOG:-editor.log}" 2>&1 &
  APP_PID=$!
}

# The converter Tamblix does not run here: before the main window shows,
# the editor asks whether to start it. No. SHOT names a screenshot of the
# question to keep.
answer_converter_question() {
  wait_for 20 have_window '^Information$' || fail "the start-up question did not show"
  local question
  question=$(find_window '^Information$')
  [ -n "${SHOT:-}" ] && import -window root "$OUT/$SHOT"
  have_window '^Quorvel:' && fail "the main window showed before the question was answered"
  timeout 5 xdotool windowfocus --sync "$question" 2>/dev/null || true
  xdotool key --window "$question" --clearmodifiers alt+n
  if ! wait_for 5 no_window '^Information$'; then
    xdotool key --window "$question" Escape
    wait_for 5 no_window '^Information$' || fail "the start-up question could not be answered"
  fi
}

# Waits for the main window of a new table and sets MAIN and its geometry
# X, Y, WIDTH, HEIGHT, and MENU_BAR, the menu bar's height above the
# designed 394-pixel client area.
find_main_window() {
  # A window found may be gone by the time it is asked for its geometry (a
  # top-level window is made anew when it first needs a GL surface): look
  # again then.
  main_geometry() {
    MAIN=$(find_window '^Quorvel:\[new\.zqs\]$')
    [ -n "$MAIN" ] && GEOMETRY=$(xdotool getwindowgeometry --shell "$MAIN" 2>/dev/null) &&
      [ -n "$GEOMETRY" ]
  }
  wait_for 20 main_geometry || fail "no window titled Quorvel:[new.zqs]"
  eval "$GEOMETRY"
  MENU_BAR=$((HEIGHT - 394))
}

# Opens 文件 of the main window (MAIN's geometry from find_main_window) and
# walks the keys given.
file_menu() {
  # Off the target first: a move to where the pointer already is never ends.
  xdotool mousemove 0 0
  timeout 5 xdotool mousemove --sync $((X + 18)) $((Y + MENU_BAR / 2)) click 1
  sleep 0.4
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}

# The file dialog that the last command opened (titled Open, or Save As):
# NAME typed over the proposed one, not yet confirmed; SHOT names a
# screenshot of the dialog to keep.
dialog_type() {
  local name=$1 shot=$2 dialog
  wait_for 10 have_window '^(Open|Save As)$' || fail "no file dialog showed"
  dialog=$(find_window '^(Open|Save As)$')
  sleep 0.8 # the dialog lists its folder first
  timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  import -window root "$OUT/$shot"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$name"
  sleep 0.2
}

# 文件 → 退出, then the editor's exit code must be 0. SHOTS names a prefix
# for screenshots of the menu steps.
exit_through_menu() {
  # Off the target first: a move to where the pointer already is never ends.
  xdotool mousemove 0 0
  timeout 5 xdotool mousemove --sync $((X + 18)) $((Y + MENU_BAR / 2)) click 1
  sleep 0.5
  [ -n "${SHOTS:-}" ] && import -window root "$OUT/${SHOTS}file-menu.png"
  # 退出 is the last item of 文件: Up from the opened menu reaches it.
  xdotool key Up
  sleep 0.2
  [ -n "${SHOTS:-}" ] && import -window root "$OUT/${SHOTS}exit-chosen.png"
  xdotool key Return
  exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
  wait_for 15 exited || fail "the editor did not end after 文件 → 退出"
  set +e
  wait "$APP_PID"
  local rc=$?
  set -e
  APP_PID=""
  [ "$rc" -eq 0 ] || fail "the editor ended with exit code $rc"
}
