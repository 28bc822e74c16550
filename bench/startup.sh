#!/usr/bin/env bash
# Start-up time of the real editor: from the start of the process to the
# first window it maps (the converter question, which shows before the main
# window) and to the main window, on an X server of its own. Each run gets a
# fresh state folder; extra environment (for instance QUORVEL_PROBE_URL and
# QUORVEL_AD_SERVER for a start with the advertisement bar) is passed on.
#
#   startup.sh QUORVEL_EXECUTABLE [RUNS]
#
# Prints one line per run and the median of each figure, in milliseconds.
set -euo pipefail

EXE=$(realpath "${1:?usage: startup.sh QUORVEL_EXECUTABLE [RUNS]}")
RUNS=${2:-10}
WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""
cleanup() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$WORK/display")"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Polls without pause for a visible window whose title matches; at most 30 s.
wait_window() {
  local deadline=$(($(now_ms) + 30000))
  while (($(now_ms) < deadline)); do
    if [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" ]; then return 0; fi
  done
  return 1
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

cd "$(dirname "$EXE")"
: >"$WORK/first"
: >"$WORK/main"
for run in $(seq "$RUNS"); do
  mkdir -p "$WORK/state$run"
  T0=$(now_ms)
  XDG_STATE_HOME="$WORK/state$run" "$EXE" >"$WORK/editor.log" 2>&1 &
  APP_PID=$!
  wait_window '^Information$' || { echo "startup: no question box"; exit 1; }
  T1=$(now_ms)
  QUESTION=$(xdotool search --onlyvisible --name '^Information$' | head -n 1)
  xdotool key --window "$QUESTION" --clearmodifiers alt+n
  T2=$(now_ms)
  wait_window '^Quorvel:' || { echo "startup: no main window"; exit 1; }
  T3=$(now_ms)
  echo "run $run: first window $((T1 - T0)) ms, main window $((T3 - T2)) ms after the answer"
  echo $((T1 - T0)) >>"$WORK/first"
  echo $((T3 - T2)) >>"$WORK/main"
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
done
echo "median: first window $(median <"$WORK/first") ms, main window $(median <"$WORK/main") ms after the answer"
