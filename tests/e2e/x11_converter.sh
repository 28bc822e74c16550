#!/usr/bin/env bash
# The real editor and the converter's stand-in (tests/e2e/TestConverter.cpp,
# as Tamblix.exe in a program folder of the test's own) on an X server with
# a window manager (openbox), worked with real X input:
#
#   running      the converter runs, minimised: the editor starts without a
#                question, 工具 → 运行"Tamblix" says it runs, starts no second
#                one and leaves it minimised; closing the editor sends it one
#                wake message (0x415, 0, 0)
#   offer-yes    it does not run: the question shows before the editor's
#                window; Yes starts it and its window comes up restored;
#                closing sends one wake message
#   offer-no     No starts nothing; the menu item then starts it without a
#                question; closing sends one wake message
#   missing      no Tamblix.exe: Yes to the question and the menu item each
#                show a message box; closing sends nothing
#   wrong-title  only a window titled "Tamblix 2" runs: it is not the
#                converter, so the question shows and the menu item starts
#                the real one; only that one is woken
#
#   x11_converter.sh SCENARIO QUORVEL_EXECUTABLE TEST_CONVERTER [OUTPUT_FOLDER]
#
# Every wait is bounded; the script always stops what it started. The
# screenshots stay in the output folder.
set -euo pipefail

SCENARIO=${1:?usage: x11_converter.sh SCENARIO QUORVEL_EXECUTABLE TEST_CONVERTER [OUTPUT_FOLDER]}
EXE=$(realpath "${2:?missing QUORVEL_EXECUTABLE}")
CONVERTER=$(realpath "${3:?missing TEST_CONVERTER}")
OUT=${4:-$PWD/x11_converter_$SCENARIO}
rm -rf "$OUT"
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
say() { echo "x11_converter $SCENARIO: $*"; }

for tool in Xvfb openbox xdotool xprop xwininfo wmctrl import; do
  command -v "$tool" >/dev/null || { say "$tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

LOG=$OUT/converter.log # every converter of the run writes here, by pid
XVFB_PID=""
WM_PID=""
EDITOR_PID=""
OWN_PIDS=()
cleanup() {
  set +e
  [ -n "$EDITOR_PID" ] && kill "$EDITOR_PID" 2>/dev/null
  for p in "${OWN_PIDS[@]}" $(converter_pids); do kill "$p" 2>/dev/null; done
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  say "FAILED: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/failure.png" 2>/dev/null || true
  [ -f "$LOG" ] && sed 's/^/  converter: /' "$LOG"
  [ -f "$OUT/editor.log" ] && sed 's/^/  editor: /' "$OUT/editor.log"
  exit 1
}

# Polls COMMAND every 0.1 s for at most SECONDS; true as soon as it succeeds.
wait_for() {
  local tries=$(($1 * 10))
  shift
  while ((tries-- > 0)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# --- the converters' log -------------------------------------------------
# The pids of the converters that started (only those of this run's log,
# and only while they live).
converter_pids() {
  [ -f "$LOG" ] || return 0
  local p
  for p in $(awk '$2 == "started" { print $1 }' "$LOG"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "TEST_CONVERTER_LOG=$LOG" && echo "$p"
  done
  return 0
}
started_count() { [ -f "$LOG" ] && awk '$2 == "started"' "$LOG" | wc -l || echo 0; }
started_pid() { awk -v n="$1" '$2 == "started" && ++i == n { print $1 }' "$LOG"; }
window_of() { awk -v p="$1" '$1 == p && $2 == "shown" { print $3 }' "$LOG"; }
messages_of() { awk -v p="$1" '$1 == p && $2 == "message" { $1 = $2 = ""; print substr($0, 3) }' "$LOG"; }
has_window() { [ -n "$(window_of "$1")" ]; }

started_at_least() { [ "$(started_count)" -ge "$1" ]; }

# A converter started by the test, with extra settings; CONVERTER_PID is its
# pid once its window is shown.
start_converter() {
  env "$@" DISPLAY="$DISPLAY" TEST_CONVERTER_LOG="$LOG" "$CONVERTER" >/dev/null 2>&1 &
  CONVERTER_PID=$!
  OWN_PIDS+=("$CONVERTER_PID")
  wait_for 5 has_window "$CONVERTER_PID" || fail "the converter started by the test did not show"
}

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
normal() {
  xprop -id "$1" WM_STATE | grep -q 'window state: Normal' &&
    ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN &&
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# --- an X server with a window manager -------------------------------------
display_known() { [ -s "$OUT/display" ]; }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
wait_for 10 display_known || fail "no X server could be started"
export DISPLAY=":$(head -n 1 "$OUT/display")"
mkdir -p "$OUT/home"
HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/config" XDG_CACHE_HOME="$OUT/home/cache" \
  openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
WM_PID=$!
# The manager names itself a moment before it manages windows, and a window
# mapped in between stays unmanaged: a probe window maps until it is listed.
probe_listed() { wmctrl -l | grep -q ' wm-probe$'; }
managed=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  env TEST_CONVERTER_TITLE=wm-probe TEST_CONVERTER_LOG="$OUT/probe.log" "$CONVERTER" >/dev/null 2>&1 &
  probe=$!
  if wait_for 1 probe_listed; then managed=1; fi
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null || true
  [ -n "$managed" ] && break
done
[ -n "$managed" ] || fail "openbox does not manage windows on $DISPLAY"
say "display $DISPLAY with openbox"

# --- the program folder ----------------------------------------------------
PROG=$OUT/program
mkdir -p "$PROG/user" "$PROG/temp"
ln "$EXE" "$PROG/quorvel" 2>/dev/null || cp "$EXE" "$PROG/quorvel"
[ "$SCENARIO" = missing ] || cp "$CONVERTER" "$PROG/Tamblix.exe"

# --- the editor --------------------------------------------------------------
shown() { xdotool search --onlyvisible --name "$1" | head -n 1; }
is_shown() { [ -n "$(shown "$1")" ]; }
not_shown() { ! is_shown "$1"; }
MAIN_TITLE='^Quorvel:\[new\.zqs\]$'

start_editor() {
  # The advertisement state goes to the test's own folder.
  (cd "$PROG" && XDG_STATE_HOME="$OUT/state" TEST_CONVERTER_LOG="$LOG" exec ./quorvel) \
    >"$OUT/editor.log" 2>&1 &
  EDITOR_PID=$!
}

# Waits for the start-up question before the main window and answers it.
answer_question() {
  local key=$1 question
  wait_for 20 is_shown '^Information$' || fail "the start-up question did not show"
  is_shown "$MAIN_TITLE" && fail "the main window showed before the question was answered"
  import -window root "$OUT/question.png"
  question=$(shown '^Information$')
  timeout 5 xdotool windowactivate --sync "$question" 2>/dev/null || true
  xdotool key --clearmodifiers "$key"
  wait_for 5 not_shown '^Information$' || fail "the start-up question could not be answered"
}

# The main window's position on the screen (the frame lies outside it).
MAIN=""
main_window() {
  wait_for 20 is_shown "$MAIN_TITLE" || fail "no window titled Quorvel:[new.zqs]"
  MAIN=$(shown "$MAIN_TITLE")
  MX=$(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ { print $4 }')
  MY=$(xwininfo -id "$MAIN" | awk '/Absolute upper-left Y/ { print $4 }')
}

# The editor's plain message box, titled with the application's title.
dismiss_message() {
  local name=$1 box
  wait_for 10 is_shown '^Quorvel$' || fail "no message box ($name)"
  box=$(shown '^Quorvel$')
  import -window root "$OUT/$name.png"
  timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  wait_for 5 not_shown '^Quorvel$' || fail "the message box ($name) did not close"
}

# 工具 → 运行"Tamblix": the third menu, its second item.
menu_run_converter() {
  timeout 5 xdotool mousemove --sync $((MX + 98)) $((MY + 10)) click 1
  sleep 0.3
  xdotool key Down Down
  sleep 0.2
  import -window root "$OUT/menu.png"
  xdotool key Return
}

# 文件 → 退出, and the editor ends with exit code 0.
quit_editor() {
  timeout 5 xdotool mousemove --sync $((MX + 18)) $((MY + 10)) click 1
  sleep 0.3
  xdotool key Up
  sleep 0.2
  xdotool key Return
  editor_ended() { ! kill -0 "$EDITOR_PID" 2>/dev/null; }
  wait_for 15 editor_ended || fail "the editor did not end after 文件 → 退出"
  local rc=0
  wait "$EDITOR_PID" || rc=$?
  EDITOR_PID=""
  [ "$rc" -eq 0 ] || fail "the editor ended with exit code $rc"
}

# Exactly one wake message to converter PID, and none to the others.
expect_one_wake() {
  local pid=$1 got
  got=$(messages_of "$pid")
  [ "$got" = "0x415 0x0 0x0" ] || fail "converter $pid got messages [$got], expected one 0x415 0x0 0x0"
}
expect_no_message() {
  local got
  got=$(messages_of "$1")
  [ -z "$got" ] || fail "converter $1 got messages [$got], expected none"
}

# The menu item starts converter number N of the run without a question or
# a message, and its window comes up restored; STARTED is its pid.
expect_menu_starts() {
  menu_run_converter
  wait_for 10 started_at_least "$1" || fail "the menu item started no converter"
  STARTED=$(started_pid "$1")
  expect_restored "$STARTED"
  sleep 0.3
  not_shown '^Quorvel$' || fail "the menu item showed a message: it took another window for the converter"
  not_shown '^Information$' || fail "the menu item asked"
  import -window root "$OUT/started.png"
}

# A started converter's window, restored.
expect_restored() {
  local w
  wait_for 5 has_window "$1" || fail "converter $1 has no window"
  w=$(window_of "$1")
  wait_for 5 normal "$w" || fail "the window of converter $1 is not shown restored"
  import -window "$w" "$OUT/converter-window.png"
}

case "$SCENARIO" in
running)
  start_converter TEST_CONVERTER_MINIMIZE=1
  RUNNING=$CONVERTER_PID
  W=$(window_of "$RUNNING")
  wait_for 5 iconic "$W" || fail "the converter did not minimise itself"
  start_editor
  # No question: the main window comes, and no question box at any time.
  for _ in $(seq 200); do
    is_shown '^Information$' && fail "the editor asked although the converter runs"
    is_shown "$MAIN_TITLE" && break
    sleep 0.1
  done
  main_window
  sleep 0.3
  not_shown '^Quorvel$' || fail "a message box showed at start-up"
  import -window root "$OUT/started.png"
  menu_run_converter
  dismiss_message already-running
  [ "$(started_count)" -eq 1 ] || fail "a second converter started"
  iconic "$W" || fail "the running converter's window did not stay minimised"
  quit_editor
  expect_one_wake "$RUNNING"
  ;;
offer-yes)
  start_editor
  answer_question alt+y
  wait_for 10 started_at_least 1 || fail "Yes started no converter"
  STARTED=$(started_pid 1)
  expect_restored "$STARTED"
  main_window
  import -window root "$OUT/started.png"
  menu_run_converter
  dismiss_message already-running
  [ "$(started_count)" -eq 1 ] || fail "a second converter started"
  quit_editor
  expect_one_wake "$STARTED"
  ;;
offer-no)
  start_editor
  answer_question alt+n
  main_window
  [ "$(started_count)" -eq 0 ] || fail "No started the converter"
  expect_menu_starts 1
  quit_editor
  expect_one_wake "$STARTED"
  ;;
missing)
  start_editor
  answer_question alt+y
  dismiss_message not-found-at-start
  main_window
  menu_run_converter
  dismiss_message not-found-from-menu
  quit_editor
  [ "$(started_count)" -eq 0 ] || fail "a converter started"
  ;;
wrong-title)
  start_converter TEST_CONVERTER_TITLE="Tamblix 2"
  DECOY=$CONVERTER_PID
  start_editor
  answer_question alt+n
  main_window
  expect_menu_starts 2
  quit_editor
  expect_one_wake "$STARTED"
  expect_no_message "$DECOY"
  ;;
*)
  fail "no scenario $SCENARIO"
  ;;
esac
say "PASSED (screenshots in $OUT)"
