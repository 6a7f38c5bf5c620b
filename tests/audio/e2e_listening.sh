#!/usr/bin/env bash
# The listening aid in the real program on a private X server, beside a PulseAudio server
# (run through with_pulse.sh): a station is typed into the station sheet, a recording is
# opened from the 音声 menu, and F9, F8, F7 and F6 are pressed while the sheet's grid has
# the focus. Passes when the recording is heard at the sink after F9 and not after the
# second F9, the bar is on the screen, and the document saved at the end holds the station
# as typed (the keys typed nothing). Leaves a screenshot of the bar in $E2E_SHOT_DIR.
set -euo pipefail
nimbora=${1:?usage: with_pulse.sh e2e_listening.sh path/to/nimbora}
e2e_name=e2e-listening
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/../sheets/station_screen.sh"
for tool in parecord sox; do
    command -v $tool >/dev/null || fail "$tool is missing (tools/setup-debian.sh installs it)"
done
recording=${NIMBORA_AUDIO_FIXTURES:?}/long.wav
[ -f "$recording" ] || fail "no test recording $recording"

# The RMS level of what the sink plays during $1 seconds.
heard_level() {
    local recorder
    parecord --file-format=wav --channels=1 "$work/heard.wav" &
    recorder=$!
    sleep "$1"
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    # An idle sink sends its monitor nothing at all: no samples is silence.
    sox "$work/heard.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { l = $3 } END { print (l ~ /^[0-9.]+$/ ? l : 0) }'
}

start_xvfb
export NIMBORA_NO_START_PAGE=1
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
place_main_window "$main"
open_station_sheet
locate_sheet

# A station: 北北東, 5, 晴, 1013, -3, then on to the next station.
xdotool type --delay 20 "Kishou Taro"
for v in 2026 12 13 9; do xdotool key Tab; xdotool type "$v"; done
xdotool key Tab
click_twips 3420 4890 915 345
xdotool key Return; xdotool type "5"
xdotool key Return
click_twips 8640 4890 1305 345
xdotool key Return; xdotool type "1013"
xdotool key Return; xdotool type -- "-3"
xdotool key Return

# 音声 > 録音を開く: the file dialog, the recording's path.
focus_and_keys "$main" Escape alt+o
sleep 0.3
xdotool key o
dialog=$(wait_for_other_window 10 "$main") || fail "no file dialog from 録音を開く"
type_file_name "$dialog" "$recording" '! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main" >/dev/null' ||
    fail "the file dialog did not close"
sleep 1
xdotool windowfocus --sync "$main"

quiet=$(heard_level 1)
awk -v l="$quiet" 'BEGIN { exit !(l < 0.01) }' || fail "sound before F9 (RMS $quiet)"
xdotool key F9
sleep 2.5
playing=$(heard_level 1.5)
awk -v l="$playing" 'BEGIN { exit !(l > 0.05) }' || fail "nothing heard after F9 (RMS $playing)"
xdotool key F8
sleep 0.5
xdotool key F7
sleep 0.5
shot
[ -n "${E2E_SHOT_DIR:-}" ] && cp "$work/shot.png" "$E2E_SHOT_DIR/e2e_listening.png"
xdotool key F9
sleep 1
paused=$(heard_level 1)
awk -v l="$paused" 'BEGIN { exit !(l < 0.01) }' || fail "still heard after the second F9 (RMS $paused)"
xdotool key F6 # no row confirmed at this place: a note only
sleep 0.5
xdotool key F9 F9

saved=$work/typed.nbf
save_and_quit "$main" "$saved"
station_records "$saved" >"$work/stations.txt"
expected=$work/expected.txt
{
    echo '"Kishou Taro","2026","12","13","9"'
    printf '"%s"\n' '北北東' 5 '    晴' 1013 -3
    printf '""\n%.0s' $(seq 545)
} >"$expected"
if ! diff -u "$expected" "$work/stations.txt"; then fail "the keys changed the sheet: the saved stations differ from what was typed"; fi
echo "$e2e_name: heard RMS $quiet before F9, $playing playing, $paused paused"
