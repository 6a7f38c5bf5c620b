#!/usr/bin/env bash
# End-to-end test of a return to the hour field in the real desktop program on a private
# X server. The header is written first and leaving the hour goes on with the first
# station; once that station holds values, a user who comes back to the hour (by a click
# or with Shift+Tab) and leaves it (by a keypad click or with Tab) goes on in the cell they
# came from. Passes when the highlight shows that cell each time and the saved document
# holds the first station as it was typed and the later values where they were typed.
set -euo pipefail

nimbora=${1:?usage: e2e_station_hour.sh path/to/nimbora}
e2e_name=e2e-hour
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/station_screen.sh"

start_xvfb
export NIMBORA_NO_START_PAGE=1
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
place_main_window "$main"
open_station_sheet
locate_sheet

# The header first: Tab out of the hour goes on with the first station's wind direction.
xdotool type --delay 20 "Kishou Taro"
xdotool key Tab; xdotool type "2026"
xdotool key Tab; xdotool type "12"
xdotool key Tab; xdotool type "13"
xdotool key Tab; xdotool type "9"
xdotool key Tab
calibrate_rows
expect_highlight "Tab out of the hour, the first station empty" 1 1

# The keypad buttons, twips inside the sheet: direction ring and weather columns.
north_north_east=(3420 4890 915 345)
south=(2490 6330 915 345)
fine=(8640 4890 1305 345)
rain=(8640 5250 1305 345)
hour=(9600 150 345 360)

# The first station: 北北東, 5, 晴, 1013, -3; Return walks on to the next station.
click_twips "${north_north_east[@]}"
xdotool key Return; xdotool type "5"
xdotool key Return
click_twips "${fine[@]}"
xdotool key Return; xdotool type "1013"
xdotool key Return; xdotool type -- "-3"
xdotool key Return
expect_highlight "the first station typed" 2 1

# Back to the hour with a click, a new hour, out of it with a click on a direction button.
click_twips "${hour[@]}"
sleep 0.2
xdotool key ctrl+a; xdotool type "10"
click_twips "${south[@]}"
expect_highlight "a direction button clicked from the hour" 2 1
xdotool key Return; xdotool type "4"
xdotool key Return
expect_highlight "on to the weather" 2 3

# Back with Shift+Tab from the grid, out again with Tab, on with a weather button.
xdotool key shift+Tab
sleep 0.2
xdotool key Tab
expect_highlight "Shift+Tab to the hour, Tab out of it" 2 3
click_twips "${rain[@]}"
xdotool key Return; xdotool type "1000"
xdotool key Return; xdotool type "12"
expect_highlight "the second station typed" 2 5

saved=$work/typed.nbf
save_and_quit "$main" "$saved"
station_records "$saved" >"$work/stations.txt"
expected=$work/expected.txt
{
    echo '"Kishou Taro","2026","12","13","10"'
    printf '"%s"\n' '北北東' 5 '    晴' 1013 -3 '' '' '' '' ''
    printf '"%s"\n' '  南' 4 '    雨' 1000 12 '' '' '' '' ''
    printf '""\n%.0s' $(seq 530)
} >"$expected"
if ! diff -u "$expected" "$work/stations.txt"; then fail "the saved header and stations differ from what was typed"; fi
echo "$e2e_name: the first station kept its values; the later ones went where the highlight was"
