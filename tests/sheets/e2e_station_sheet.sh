#!/usr/bin/env bash
# End-to-end test of the station sheet in the real desktop program on a private X server.
# Like a user with only the keyboard: View > "各地の天気(&K)", the entrant and the date in
# the header fields, one station's values in the grid (direction and weather through
# their keypads, reached with Tab), then File > exit, "Yes" to the save question and a
# file name in the save dialog. Passes when the saved document holds exactly what was
# typed and nothing else in the station table.
set -euo pipefail

nimbora=${1:?usage: e2e_station_sheet.sh path/to/nimbora}
for tool in Xvfb xdotool iconv; do
    command -v $tool >/dev/null || { echo "e2e: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pid=
xvfb=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: $*" >&2; [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")

unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# Prints the id of the first visible window whose name matches $1, waiting up to $2 seconds.
wait_for_window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -le $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$pid" 2>/dev/null || { echo "e2e: nimbora ended early" >&2; return 1; }
        sleep 0.1
    done
    echo "e2e: no window named $1 after $2 s" >&2
    return 1
}

# Prints the id of a visible window of the program other than those given, waiting up to 10 s.
wait_for_other_window() {
    local deadline=$((SECONDS + 10)) id
    while [ $SECONDS -le $deadline ]; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    return 1
}

NIMBORA_SPLASH_MS=200 "$nimbora" >"$work/out.txt" 2>&1 &
pid=$!
main=$(wait_for_window '^Nimbora Ver\.' 30) || fail "no main window"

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
question=
for attempt in 1 2 3; do
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
    if question=$(wait_for_window '^ファイルの保存確認$' 5); then break; fi
done
[ -n "$question" ] || fail "the exit question did not come"
xdotool windowfocus --sync "$question"
xdotool key y
dialog=$(wait_for_other_window "$main" "$question") || fail "no save dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return

status=
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "nimbora did not end after saving"
pid=
[ "$status" -eq 0 ] || fail "nimbora ended with status $status"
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
