#!/usr/bin/env bash
# End-to-end run of the real desktop program on a private X server (Xvfb): open the map
# window from the View menu, choose the warm front, draw a stroke with the mouse, then end
# the program through the exit question, saving the document. Passes when the companion
# picture of the saved document holds the stroke's dark red and none of the plotted
# layer's orange. The program runs from a copy beside a private work folder.
set -euo pipefail

nimbora=${1:?usage: e2e_map_stroke.sh path/to/nimbora sample.nbf}
sample=${2:?}
command -v convert >/dev/null || { echo "e2e: convert is missing (tools/setup-debian.sh installs imagemagick)" >&2; exit 1; }
e2e_name=e2e-map
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/map_screen.sh"

# The sample document opened from the command line: its plotted layer must not reach the
# saved picture, and its drawing must come back with the new stroke on it.
cp "$sample" "$work/sample.nbf"
cp "${sample%.*}.BMP" "$work/sample.BMP"
red_before=$(red_pixels "$work/sample.BMP")
start_xvfb
start_nimbora "$nimbora" "$work/sample.nbf"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
place_main_for_map "$main"

# View > 天気図(&T), then Draw > 温暖前線(&W).
open_map_window
choose_draw_tool w

# A stroke across the middle of the map (the canvas starts below the menu bar).
xdotool mousemove --window "$main" 300 260 mousedown 1
for x in $(seq 310 10 500); do xdotool mousemove --window "$main" "$x" 260; done
xdotool mouseup 1
sleep 0.5

# File > "Nimbora の終了(&X)", Yes to the save question, a file name in the dialog.
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" y
dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
type_file_name "$dialog" "$work/saved.nbf" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
wait_for_exit 10

picture=$work/saved.BMP
[ -s "$work/saved.nbf" ] && [ -s "$picture" ] || { echo "e2e: the document or its picture was not saved" >&2; ls -l "$work" >&2; exit 1; }
red=$(red_pixels "$picture")
orange=$(convert "$picture" -format %c histogram:info:- | grep -ci '#FF8000' || true)
[ "$red" -gt $((red_before + 100)) ] || fail "no stroke in the companion picture ($red_before red pixels before, $red after)"
[ "$orange" -eq 0 ] || fail "the plotted layer reached the companion picture"
echo "$e2e_name: stroke of $((red - red_before)) pixels saved in the companion picture, no plotted symbols"
