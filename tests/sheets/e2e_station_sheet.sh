#!/usr/bin/env bash
# End-to-end test of the station sheet in the real desktop program on a private X server.
# Like a user with only the keyboard: View > "各地の天気(&K)", the entrant and the date in
# the header fields, one station's values in the grid (direction and weather through
# their keypads, reached with Tab), then File > exit, "Yes" to the save question and a
# file name in the save dialog. Passes when the saved document holds exactly what was
# typed and nothing else in the station table.
set -euo pipefail

nimbora=${1:?usage: e2e_station_sheet.sh path/to/nimbora}
command -v iconv >/dev/null || { echo "e2e: iconv is missing" >&2; exit 1; }
e2e_name=e2e-stations
source "$(dirname "$0")/../support/xvfb_session.sh"

start_xvfb
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"

# View > station sheet. There is no window manager: hand the keyboard to the window first.
# Child windows are no X windows of their own: the saved file tells whether it opened.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key k
sleep 0.5

# The focus starts in the entrant's name; Tab walks the date and leaves the hour for the grid,
# whose current cell is then the first station's wind direction.
xdotool type --delay 20 "Kishou Taro"
xdotool key Tab; xdotool type "2026"
xdotool key Tab; xdotool type "12"
xdotool key Tab; xdotool type "13"
xdotool key Tab; xdotool type "9"
xdotool key Tab
# Direction: Tab to the first direction button ("北"), Space presses it and the focus returns.
xdotool key Tab space
xdotool key Return          # to the wind force
xdotool type "5"
xdotool key Return          # to the weather
# Weather "晴" (weather button 1): past the 18 direction and 14 number buttons.
xdotool key --delay 10 --repeat 34 Tab
xdotool key space
xdotool key Return          # to the pressure
xdotool type "1013"
xdotool key Return          # to the temperature
xdotool type -- "-3"
xdotool key Return          # to the next station
# A value out of range is cleared as it is typed: never stored.
xdotool type "13"
sleep 0.3

# File > exit, "Yes" to the question, then the file name in the save dialog.
saved=$work/typed.nbf
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" y
dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
type_file_name "$dialog" "$saved" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
wait_for_exit 10
[ -f "$saved" ] || fail "no document saved at $saved"

# Record 1 is the header; records 2-551 the stations, ten a station (main then auxiliary).
iconv -f CP932 -t UTF-8 "$saved" | tr -d '\r' >"$work/saved.txt"
expected=$work/expected.txt
{
    echo '"Kishou Taro","2026","12","13","9"'
    printf '"%s"\n' '  北' '5' '    晴' '1013' '-3'
    for _ in $(seq 545); do echo '""'; done
} >"$expected"
head -n 551 "$work/saved.txt" >"$work/stations.txt"
if ! diff -u "$expected" "$work/stations.txt"; then fail "the saved header and stations differ from what was typed"; fi
echo "e2e: the saved document holds exactly what was typed"
