#!/usr/bin/env bash
# End-to-end test of the fishery sheet in the real desktop program on a private X server.
# Like a user with only the keyboard: View > "漁業気象(&G)", one pressure system in Grid1
# (its state, kind and movement through the keypads, reached with Tab), an isobar value
# row and point in Grid10 and a warm-front point in Grid3 (both grids reached with Tab,
# straight onto their first cell), then File > exit, "Yes" to the save question and a
# file name in the save dialog. Passes when the saved pressure-system and series records
# hold exactly what was typed and nothing else.
set -euo pipefail

nimbora=${1:?usage: e2e_fishery_sheet.sh path/to/nimbora}
command -v iconv >/dev/null || { echo "e2e: iconv is missing" >&2; exit 1; }
e2e_name=e2e-fishery
source "$(dirname "$0")/../support/xvfb_session.sh"

start_xvfb
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"

# View > fishery sheet; the keyboard starts in Grid1 on the first latitude.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key g
sleep 0.5

xdotool type "35"; xdotool key Return     # latitude, to the longitude
xdotool type "140"; xdotool key Return    # to the central pressure
xdotool type "1000"; xdotool key Return   # to the state
# Tab order from Grid1: Grid3 ... Grid10 (8), the 16 directions, the 14 numbers, the 10 kinds.
xdotool key --delay 10 --repeat 39 Tab    # "発   達   中"
xdotool key space                         # writes into Grid1, whose focus comes back
xdotool key Return                        # to the kind
xdotool key --delay 10 --repeat 42 Tab    # "低   気   圧"
xdotool key space
xdotool key Return                        # to the movement
xdotool key --delay 10 --repeat 12 Tab    # direction 3, "東北東"
xdotool key space
xdotool key Return                        # to the speed
xdotool type "25"
# A letter and a point are no figures here: ignored.
xdotool type "x."

# Tab to Grid10: an isobar of 1012 hPa (Enter on the empty longitude writes the unit), then
# its first point.
xdotool key --delay 10 --repeat 8 Tab
xdotool type "1012"; xdotool key Return Return
xdotool type "35"; xdotool key Return
xdotool type "135"; xdotool key Return
# Back to Grid3, the warm front: a latitude out of range is cleared as it is typed.
xdotool key --delay 10 --repeat 7 shift+Tab
xdotool type "95"
xdotool key BackSpace
xdotool type "33"; xdotool key Return
xdotool type "130"; xdotool key Return
sleep 0.3

saved=$work/typed.nbf
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" y
dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
type_file_name "$dialog" "$saved" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
wait_for_exit 10
[ -f "$saved" ] || fail "no document saved at $saved"

# Records 937-1596 are the pressure systems (twelve a system), 1597-2476 the eight series
# (110 records each: latitude and longitude of 55 points), isobars last.
iconv -f CP932 -t UTF-8 "$saved" | tr -d '\r' >"$work/saved.txt"
expected=$work/expected.txt
{
    printf '"%s"\n' '35' '140' '1000' '発達中' '低  気  圧' '東北東' '25'
    for _ in $(seq 653); do echo '""'; done
    printf '"%s"\n' '33' '130'                       # warm front
    for _ in $(seq 108); do echo '""'; done
    for _ in $(seq $((6 * 110))); do echo '""'; done # cold front ... isotherms
    printf '"%s"\n' '1012' 'hPa' '35' '135'          # isobars
    for _ in $(seq 106); do echo '""'; done
} >"$expected"
sed -n 937,2476p "$work/saved.txt" >"$work/fishery.txt"
if ! diff -u "$expected" "$work/fishery.txt"; then fail "the saved pressure systems and series differ from what was typed"; fi
echo "e2e: the saved document holds exactly what was typed"
