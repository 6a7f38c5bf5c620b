#!/usr/bin/env bash
# End-to-end run of the real desktop program on a private X server (Xvfb): the sample
# document, the map window, the Analysis menu's suggested isobars and highs and lows, then
# a hand isobar and the map check. Passes when the screen shows the overlay's lavender over
# the map, the check puts up its message and marks the map, and the program ends without
# saving with its work picture free of both. With a third argument the screenshots are kept under that name
# (NAME-overlay.png, NAME-message.png, NAME-check.png).
set -euo pipefail

nimbora=${1:?usage: e2e_map_analysis.sh path/to/nimbora sample.nbf [shot-name]}
sample=${2:?}
shots=${3:-}
command -v import >/dev/null || { echo "e2e: import is missing (tools/setup-debian.sh installs imagemagick)" >&2; exit 1; }
e2e_name=e2e-analysis
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/map_screen.sh"
export NIMBORA_NO_START_PAGE=1

cp "$sample" "$work/sample.nbf"
cp "${sample%.*}.BMP" "$work/sample.BMP"
start_xvfb
start_nimbora "$nimbora" "$work/sample.nbf"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
place_main_for_map "$main"

# View > 天気図(&T); then 解析(&A) > 等圧線の候補(&I) and 高気圧・低気圧(&H).
open_map_window
for item in i h; do
    focus_and_keys "$main" Escape alt+a
    sleep 0.3
    xdotool key "$item"
    sleep 0.5
done
import -window root "$work/overlay.png"
[ -z "$shots" ] || cp "$work/overlay.png" "$shots-overlay.png"
lavender=$(colour_pixels "$work/overlay.png" '#AA96FF')
[ "$lavender" -gt 500 ] || fail "no overlay on the screen ($lavender lavender pixels)"

# A thin isobar by hand (描画 > 等圧線(&P) > 細線(&S)) straight across the stations of
# western Japan, where no isobar of the analysis runs so: the check marks pairs it splits.
focus_and_keys "$main" Escape alt+d
sleep 0.3
xdotool key p
sleep 0.3
xdotool key s
sleep 0.5
xdotool mousemove --window "$main" 200 300 mousedown 1
for x in $(seq 210 10 400); do xdotool mousemove --window "$main" "$x" $((300 - (x - 200) / 4)); done
xdotool mouseup 1
sleep 0.5

# 解析 > 天気図を点検(&C): one message, the marks behind it.
focus_and_keys "$main" Escape alt+a
sleep 0.3
xdotool key c
message=$(wait_for_other_window 10 "$main") || fail "the check told nothing"
sleep 0.5
[ -z "$shots" ] || import -window root "$shots-message.png"
focus_and_keys "$message" Return
wait_for_gone "$message" 5 || fail "the check's message did not close"
sleep 0.5
import -window root "$work/check.png"
[ -z "$shots" ] || cp "$work/check.png" "$shots-check.png"
pink=$(colour_pixels "$work/check.png" '#FF50A0')
[ "$pink" -gt 20 ] || fail "no marks of the check on the screen"

# File > "Nimbora の終了(&X)", No to the save question.
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" n
wait_for_exit 10
picture=$work/prog/TENKIZU/NBFWORK.JPG
[ -s "$picture" ] || fail "no work picture"
[ "$(colour_pixels "$picture" '#AA96FF')" -eq 0 ] || fail "the overlay reached the work picture"
[ "$(colour_pixels "$picture" '#FF50A0')" -eq 0 ] || fail "the check's marks reached the work picture"
echo "$e2e_name: $lavender overlay pixels and $pink of the check's marks on the screen, none in the work picture"
