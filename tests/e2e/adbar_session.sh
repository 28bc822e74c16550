#!/usr/bin/env bash
# The advertisement bar in the real editor, on a display of its own, with
# its page from a server of the test's on 127.0.0.1 (ad_server.py):
#   - with no stored state and a probe address that answers, the bar shows
#     the page, requested at its exact address, beside the hint;
#   - a click on the page's link, which opens in a new window, hides the
#     bar; the desktop's browser, a stand-in xdg-open on PATH, gets the
#     link's address; the state file holds 5;
#   - the next start shows no bar, requests no page and does not load the
#     web engine.
# Screenshots of every step are kept in the output folder.
#
#   adbar_session.sh QUORVEL_EXECUTABLE [OUTPUT_FOLDER]
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/x11_lib.sh"
session_arguments adbar_session "$@"
rm -rf "$OUT"/*.txt "$OUT/state" "$OUT/bin" "$OUT/port"
need_tools Xvfb xdotool xdpyinfo import convert python3
start_display

# --- the server and the stand-in browser ---------------------------------
python3 "$HERE/ad_server.py" "$OUT/port" "$OUT/requests.txt" 150 >"$OUT/server.log" 2>&1 &
EXTRA_PIDS+=($!)
port_known() { [ -s "$OUT/port" ]; }
wait_for 10 port_known || fail "the test's server did not start"
PORT=$(cat "$OUT/port")
: >"$OUT/requests.txt"
mkdir -p "$OUT/bin"
cat >"$OUT/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s\n' "$@" >>"$(dirname "$0")/../opened.txt"
SH
chmod +x "$OUT/bin/xdg-open"
export PATH="$OUT/bin:$PATH"
export XDG_STATE_HOME="$OUT/state"
export QUORVEL_PROBE_URL="http://127.0.0.1:$PORT/"
export QUORVEL_AD_SERVER="http://127.0.0.1:$PORT"
PAGE_PATH="/bbs/kestrin/user.asp?&user=&software=&version=&hpsize=0"
STATE_FILE="$OUT/state/vondrel/Quorvel@20.state"

# The colour of one pixel of the screen, as "r,g,b".
pixel() {
  convert x:root -crop "1x1+$1+$2" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p'
}
# Pixels in a screen rectangle WxH+X+Y darker than mid-grey (the hint's ink).
ink() {
  convert x:root -crop "$1" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
requested() { grep -qxF "$1" "$OUT/requests.txt"; }

# --- first start: the bar shows the page ---------------------------------
start_editor
answer_converter_question
find_main_window
# In the client area the bar's host lies at (1, 332), 624 x 61; inside its
# bevel the bar, whose label (112 pixels) takes the right edge and whose
# page the rest: page from x 3 to 510, label from 511 to 622, y 334 to 390.
CLIENT_X=$X
CLIENT_Y=$((Y + MENU_BAR))
PAGE_X=$((CLIENT_X + 100))
PAGE_Y=$((CLIENT_Y + 360))
wait_for 30 requested "$PAGE_PATH" || fail "the page was not requested at $PAGE_PATH: $(cat "$OUT/requests.txt")"
wait_for 30 requested /rendered || fail "the page did not load"
page_green() { [ "$(pixel "$PAGE_X" "$PAGE_Y")" = "0,160,0" ]; }
wait_for 20 page_green || fail "the page does not show in the bar: $(pixel "$PAGE_X" "$PAGE_Y")"
import -window root "$OUT/1-bar-shown.png"
HINT_INK=$(ink "112x57+$((CLIENT_X + 511))+$((CLIENT_Y + 334))")
echo "adbar_session: the hint has $HINT_INK dark pixels"
((HINT_INK > 200)) || fail "no hint beside the page ($HINT_INK dark pixels)"
[ "$(pixel $((CLIENT_X + 620)) $((CLIENT_Y + 388)))" = "255,255,255" ] || fail "the hint's label is not white"
[ ! -e "$STATE_FILE" ] || fail "a state was written although the bar shows: $(cat "$STATE_FILE")"
grep -q libQt6WebEngineCore "/proc/$APP_PID/maps" || fail "the web engine is not loaded"

# --- the link opens in a new window: the bar goes ------------------------
timeout 5 xdotool mousemove --sync "$PAGE_X" "$PAGE_Y" click 1
opened() { [ -s "$OUT/opened.txt" ]; }
wait_for 15 opened || fail "the link's address did not reach the browser"
sleep 0.5
import -window root "$OUT/2-after-click.png"
[ "$(cat "$OUT/opened.txt")" = "http://127.0.0.1:$PORT/ad/clicked?from=bar" ] ||
  fail "the browser got $(cat "$OUT/opened.txt")"
page_gone() { ! page_green; }
wait_for 5 page_gone || fail "the bar is still shown"
grep -qx 'value 5' "$STATE_FILE" || fail "the state file does not hold 5: $(cat "$STATE_FILE" 2>&1)"
requested /ad/clicked?from=bar && fail "the web engine opened the link itself"
kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended after the click"
exit_through_menu

# --- the next start: no bar ----------------------------------------------
: >"$OUT/requests.txt"
LOG=editor-2.log start_editor
answer_converter_question
find_main_window
sleep 1.5
import -window root "$OUT/3-next-start.png"
page_green && fail "the bar shows again"
# A start without the bar never loads the web engine.
grep -q libQt6WebEngineCore "/proc/$APP_PID/maps" && fail "the web engine was loaded without the bar"
[ ! -s "$OUT/requests.txt" ] || fail "the next start requested $(cat "$OUT/requests.txt")"
grep -qx 'value 5' "$STATE_FILE" || fail "the state file lost its 5"
exit_through_menu
echo "adbar_session: PASSED (screenshots in $OUT)"
