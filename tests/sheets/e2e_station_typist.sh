#!/usr/bin/env bash
# End-to-end test of fast entry in the real desktop program on a private X server: a
# scripted typist takes down a winter bulletin of 20 stations with the keyboard alone (no
# mouse event): 表示 > "キーパッドで次の欄へ" turned on from the menu, the directions typed
# on the numeric keypad, the weather as two letters, the figures on the numeric keypad
# with its Enter, at a typist's pace (NIMBORA_TYPIST_DELAY_MS between keys, 180 ms unless
# told). A second run enters the same rows the way the sheet was always filled: a click on
# a direction or weather button and the number keypad's buttons, each value confirmed with
# "CR". Both documents, saved through the exit question, must hold the same header and
# stations, and those must be the bulletin. Prints the keys and seconds a row took.
set -euo pipefail

nimbora=${1:?usage: e2e_station_typist.sh path/to/nimbora}
e2e_name=e2e-typist
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/station_screen.sh"
delay=${NIMBORA_TYPIST_DELAY_MS:-180}

# The bulletin, stations 1 to 20 in broadcast order: direction (index of the direction
# keypad), force, weather (index of the weather keypad), pressure, temperature.
bulletin=(
    "1 5 2 1018 17"   "0 6 2 1019 15"   "0 4 1 1021 16"   "15 5 5 1022 12"  "14 3 2 1024 6"
    "14 7 13 1022 3"  "14 8 12 1020 1"  "13 6 1 1023 7"   "12 9 1 1022 6"   "16 - 1 1024 3"
    "12 6 18 1020 -1" "13 7 19 1018 0"  "14 3 1 1023 4"   "13 10 0 1022 7"  "12 8 1 1019 10"
    "11 6 0 1020 8"   "12 11 1 1021 7"  "15 5 1 1018 5"   "15 7 0 1022 -2"  "17 4 2 1017 1"
)
# What the keypads write (ordinary spaces), and the typed codes, by button index.
direction_text=("  北" "北北東" "北  東" "東北東" "  東" "東南東" "南  東" "南南東" "  南" "南南西" "南  西"
    "西南西" "  西" "西北西" "北  西" "北北西" "風弱く" "不  明")
direction_code=(88 89 99 69 66 63 33 23 22 21 11 41 44 47 77 87 55 00)
weather_text=("  快  晴" "    晴" "  曇  り" "  煙  霧" "    雨" "にわか雨" "  霧  雨" "雨 強 し" "  雷  雨"
    "ひ ょ う" "み ぞ れ" "霧又氷霧" "    雪" "にわか雪" "あ ら れ" "地 吹 雪" "砂 塵 嵐" "  不  明" "雪 強 し"
    "雷 強 し" "ちり煙霧")
weather_code=(ka ha ku en am na ki at ra hy mi kh yu ny ar ji sa fu yt rt ce)
light_wind=16

# Keys of the numeric keypad for a figure such as -3 or 1018.
keypad_keys() {
    local text=$1 i
    for ((i = 0; i < ${#text}; ++i)); do
        case ${text:i:1} in
        -) printf 'KP_Subtract ' ;;
        *) printf 'KP_%s ' "${text:i:1}" ;;
        esac
    done
}

start_run() {
    export XDG_CONFIG_HOME=$work/config-$1 NIMBORA_NO_START_PAGE=1
    start_nimbora "$nimbora"
    main=$(wait_for_window "$main_title" 30) || fail "no main window"
    place_main_window "$main"
}

open_sheet_and_header() {
    open_station_sheet 0.8
    # The entrant and the date; leaving the hour goes to the first station's direction.
    xdotool type --delay 20 "Kishou Hanako"
    xdotool key Tab; xdotool type "2027"
    xdotool key Tab; xdotool type "1"
    xdotool key Tab; xdotool type "20"
    xdotool key Tab; xdotool type "6"
    xdotool key Tab
    sleep 0.3
}

start_xvfb

# --- Run 1: the keyboard alone, moving on after each code. ---
start_run typed
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key n # "キーパッドで次の欄へ(&N)"
sleep 0.3
open_sheet_and_header

keys_total=0
started=$(date +%s.%N)
for row in "${bulletin[@]}"; do
    read -r dir force weather pressure temperature <<<"$row"
    code=${direction_code[dir]}
    keys="KP_${code:0:1} KP_${code:1:1} "
    # The code moves on by itself: to the force, or past it to the weather for a light wind.
    if [ "$dir" -ne "$light_wind" ]; then
        keys+="$(keypad_keys "$force")KP_Enter "
    fi
    code=${weather_code[weather]}
    keys+="${code:0:1} ${code:1:1} $(keypad_keys "$pressure")KP_Enter $(keypad_keys "$temperature")KP_Enter"
    read -ra list <<<"$keys"
    keys_total=$((keys_total + ${#list[@]}))
    xdotool key --delay "$delay" "${list[@]}"
done
finished=$(date +%s.%N)
typed=$work/typed.nbf
save_and_quit "$main" "$typed"

# --- Run 2: the keypads, as the sheet was always filled. ---
start_run clicked
open_sheet_and_header
locate_sheet
click_button() { # keypad LEFT TOP WIDTH HEIGHT of a button, in twips inside the sheet
    click_twips "$@"
    clicks_total=$((clicks_total + 1))
}
number_cell=(1 3 0 2 1 2 2 2 0 1 1 1 2 1 0 0 1 0 2 0) # column, row of the digits 0-9
click_number() {
    local text=$1 i ch
    for ((i = 0; i < ${#text}; ++i)); do
        ch=${text:i:1}
        if [ "$ch" = - ]; then
            click_button 5340 $((4890 + 3 * 480)) 465 465
        else
            click_button $((5340 + 480 * number_cell[2 * ch])) $((4890 + 480 * number_cell[2 * ch + 1])) 465 465
        fi
    done
}
click_cr() { click_button $((5340 + 3 * 480)) $((4890 + 480)) 465 1425; }
ring=(2 0 3 0 4 0 4 1 4 2 4 3 4 4 3 4 2 4 1 4 0 4 0 3 0 2 0 1 0 0 1 0 2 1 2 3) # column, row by index
clicks_total=0
for row in "${bulletin[@]}"; do
    read -r dir force weather pressure temperature <<<"$row"
    click_button $((630 + 930 * ring[2 * dir])) $((4890 + 360 * ring[2 * dir + 1])) 915 345
    click_cr
    if [ "$dir" -ne "$light_wind" ]; then
        click_number "$force"
        click_cr
    fi
    click_button $((7320 + 1320 * (weather % 3))) $((4890 + 360 * (weather / 3))) 1305 345
    click_cr
    click_number "$pressure"
    click_cr
    click_number "$temperature"
    click_cr
done
clicked=$work/clicked.nbf
save_and_quit "$main" "$clicked"

# --- The two documents hold the same header and stations, and those are the bulletin. ---
station_records "$typed" >"$work/typed.txt"
station_records "$clicked" >"$work/clicked.txt"
if ! diff -u "$work/clicked.txt" "$work/typed.txt"; then
    fail "the stations typed with the keyboard differ from those entered with the keypads"
fi
expected=$work/expected.txt
{
    echo '"Kishou Hanako","2027","1","20","6"'
    for row in "${bulletin[@]}"; do
        read -r dir force weather pressure temperature <<<"$row"
        [ "$force" = - ] && force=
        printf '"%s"\n' "${direction_text[dir]}" "$force" "${weather_text[weather]}" "$pressure" "$temperature"
        for _ in 1 2 3 4 5; do echo '""'; done
    done
    for _ in $(seq $((10 * (55 - ${#bulletin[@]})))); do echo '""'; done
} >"$expected"
if ! diff -u "$expected" "$work/typed.txt"; then fail "the saved stations are not the bulletin"; fi

rows=${#bulletin[@]}
awk -v keys="$keys_total" -v clicks="$clicks_total" -v rows="$rows" -v s="$started" -v f="$finished" \
    -v delay="$delay" 'BEGIN {
        printf "e2e-typist: keyboard alone: %.1f keys a row, no mouse, %.2f s a row at %d ms a key\n",
            keys / rows, (f - s) / rows, delay
        printf "e2e-typist: keypads: %.1f clicks a row\n", clicks / rows
    }'
echo "e2e-typist: the 20 stations typed with the keyboard are those entered with the keypads"
