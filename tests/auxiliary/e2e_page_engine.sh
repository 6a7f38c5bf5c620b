#!/usr/bin/env bash
# The real program and the browser's page engine, on a private X server, driven with the
# keyboard as a user does.
#  1. As root without the engine's switch (root only): the program starts with its start page
#     and, at rest, maps neither the page engine nor the software OpenGL compiler. A station
#     is typed into the station sheet, then a web address into the browser: the browser says
#     why it cannot show the page, the program goes on, and the document saved at the end
#     holds the station as typed.
#  2. With the switch on, as the user may choose: the same kind of address opens in the page
#     engine, started then; the main window keeps its place and size; the engine's start-up
#     diagnostics stay off standard error.
#  3. With the switch on and no OpenGL on the display: the browser says it cannot show the
#     page, and the program goes on.
set -euo pipefail
nimbora=${1:?usage: e2e_page_engine.sh path/to/nimbora}
command -v iconv >/dev/null || { echo "e2e: iconv is missing" >&2; exit 1; }
e2e_name=e2e-page-engine
source "$(dirname "$0")/../support/xvfb_session.sh"
start_xvfb
unset NIMBORA_NO_START_PAGE

refused='ページを表示できません'
start_page='Nimbora スタートページ'

# Waits up to $1 seconds until the main window's title ends in "[$2]"; prints the window.
wait_for_caption() {
    local deadline=$((SECONDS + $1)) id
    while [ $SECONDS -le $deadline ]; do
        kill -0 "$pid" 2>/dev/null || fail "nimbora ended"
        for id in $(xdotool search --onlyvisible --name "$main_title" 2>/dev/null || true); do
            if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == *" - [$2]" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "the main window's caption did not become [$2]: $(xdotool search --name "$main_title" getwindowname 2>&1)"
}

# Opens the browser from the View menu of window $1 and opens address $2 from its address box.
open_in_browser() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers Escape alt+v
    sleep 0.3
    xdotool key w
    wait_for_caption 10 "$start_page" >/dev/null
    xdotool key --clearmodifiers alt+a ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
}

engine_mapped() { grep -q libQt6WebEngineCore /proc/"$pid"/maps; }

# --- 1. Root without the switch
if [ "$(id -u)" -eq 0 ]; then
    unset QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
    start_nimbora "$nimbora"
    main=$(wait_for_caption 30 "$start_page")
    ! engine_mapped || fail "the page engine is loaded at rest"
    ! grep -q -e libLLVM -e /dri/ /proc/"$pid"/maps || fail "OpenGL is loaded at rest"

    # View > station sheet: the entrant, the date and one station, as e2e_station_sheet.sh.
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers Escape alt+v
    sleep 0.3
    xdotool key k
    sleep 0.5
    xdotool type --delay 20 "Kishou Taro"
    xdotool key Tab; xdotool type "2026"
    xdotool key Tab; xdotool type "12"
    xdotool key Tab; xdotool type "13"
    xdotool key Tab; xdotool type "9"
    xdotool key Tab
    xdotool key Tab space
    xdotool key Return
    xdotool type "5"
    xdotool key Return
    xdotool key --delay 10 --repeat 34 Tab
    xdotool key space
    xdotool key Return
    xdotool type "1013"
    xdotool key Return
    xdotool type -- "-3"
    xdotool key Return
    sleep 0.3

    open_in_browser "$main" "http://127.0.0.1:9/weather"
    main=$(wait_for_caption 10 "$refused")
    sleep 0.5
    kill -0 "$pid" || fail "nimbora ended"
    ! engine_mapped || fail "the page engine was loaded although it was refused"
    [ -z "${E2E_SHOT:-}" ] || import -window root "$E2E_SHOT"

    saved=$work/typed.nbf
    question=$(file_menu_command "$main" x) || fail "the exit question did not come"
    focus_and_keys "$question" y
    dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
    type_file_name "$dialog" "$saved" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
    wait_for_exit 10
    iconv -f CP932 -t UTF-8 "$saved" | tr -d '\r' | sed -n 1,6p >"$work/saved.txt"
    {
        echo '"Kishou Taro","2026","12","13","9"'
        printf '"%s"\n' '  北' '5' '    晴' '1013' '-3'
    } >"$work/expected.txt"
    diff -u "$work/expected.txt" "$work/saved.txt" || fail "the saved station differs from what was typed"
    rm -rf "$work/prog"
else
    echo "$e2e_name: not root: the refusal as root is not tried"
fi

# --- 2. The switch on: the engine starts when a web page is opened
export QTWEBENGINE_DISABLE_SANDBOX=1 NIMBORA_NO_START_PAGE=1
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
placement=$(xdotool getwindowgeometry "$main" | tail -n 2)
! engine_mapped || fail "the page engine is loaded at rest"
open_in_browser "$main" "data:text/html,<title>engine page</title><p>hello"
main=$(wait_for_caption 30 "engine page")
engine_mapped || fail "the page was not shown by the page engine"
sleep 1
[ "$(xdotool getwindowgeometry "$main" | tail -n 2)" = "$placement" ] ||
    fail "the main window moved: $placement, then $(xdotool getwindowgeometry "$main")"
! grep -q -e 'qt.webenginecontext' -e 'Init Parameters' "$work/out.txt" || fail "the engine's diagnostics on stderr"
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" n
wait_for_exit 10
rm -rf "$work/prog"

# --- 3. The switch on, no OpenGL on the display
export QT_XCB_GL_INTEGRATION=none
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
open_in_browser "$main" "data:text/html,<title>engine page</title><p>hello"
main=$(wait_for_caption 10 "$refused")
! engine_mapped || fail "the page engine was loaded without OpenGL"
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" n
wait_for_exit 10
echo "$e2e_name: the page engine starts when allowed and asked for, and never ends the program"
