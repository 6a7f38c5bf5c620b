#!/usr/bin/env bash
# End-to-end test of the station sheet's highlight in the real desktop program on a private
# X server. Every way onto a station name (a click on a main or an auxiliary name, Home,
# Ctrl+Home, Left from column 1, Right from column 5, Left from column 7) makes the value
# cell beside it current; the screenshot after each must show the highlight on that cell
# alone, and the figures typed there must be saved in that cell.
set -euo pipefail

nimbora=${1:?usage: e2e_station_highlight.sh path/to/nimbora}
e2e_name=e2e-highlight
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/station_screen.sh"

start_xvfb
export NIMBORA_NO_START_PAGE=1
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
place_main_window "$main"
open_station_sheet

locate_sheet
# The sheet opens on the first station's wind direction, the keyboard in the entrant's
# name: a click on that cell hands the keyboard to the grid.
read -r w h x y < <(colour_box "$highlight_colour" 3)
[ "${w:-0}" -gt 8 ] || fail "no highlighted cell when the sheet opened"
xdotool mousemove $((x + w / 2 + 3)) $((y + h / 2 + 3)) click 1
calibrate_rows
expect_highlight "opened" 1 1

xdotool key Right
expect_highlight "Right" 1 2
xdotool key Home
expect_highlight "Home" 1 1
xdotool key Left
expect_highlight "Left from column 1" 1 1
xdotool key Right Right Right Right
expect_highlight "Right to the temperature" 1 5
xdotool key Right
expect_highlight "Right from column 5" 1 7
xdotool key Left
expect_highlight "Left from column 7" 1 5
xdotool type -- "-3"

click_cell 3 0
expect_highlight "click on a main name" 3 1
click_cell 3 6
expect_highlight "click on an auxiliary name from column 1" 3 5
xdotool type "12"
xdotool key Right
expect_highlight "Right from column 5 again" 3 7
click_cell 4 6
expect_highlight "click on an auxiliary name from column 7" 4 5
xdotool type "8"
click_cell 4 6
expect_highlight "click on an auxiliary name from column 5" 4 7
xdotool key Right Right
expect_highlight "Right in the auxiliary block" 4 9
xdotool key Home
expect_highlight "Home in the auxiliary block" 4 1
xdotool key ctrl+Home
expect_highlight "Ctrl+Home" 1 1
xdotool key Right
xdotool type "7"
expect_highlight "Right, then a figure" 1 2

saved=$work/typed.nbf
save_and_quit "$main" "$saved"
station_records "$saved" >"$work/stations.txt"
# The figures went into the cells the highlight showed: row 1 force 7 and temperature
# -3, row 3 temperature 12, row 4 temperature 8.
expected=$work/expected.txt
{
    echo '"","","","",""'
    printf '"%s"\n' '' 7 '' '' -3 '' '' '' '' ''
    printf '""\n%.0s' $(seq 10)
    printf '"%s"\n' '' '' '' '' 12 '' '' '' '' ''
    printf '"%s"\n' '' '' '' '' 8 '' '' '' '' ''
    printf '""\n%.0s' $(seq 510)
} >"$expected"
if ! diff -u "$expected" "$work/stations.txt"; then fail "the saved stations differ from what was typed"; fi
echo "$e2e_name: the highlight marked the current cell at every step, and the figures were saved there"
