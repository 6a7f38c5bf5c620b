# Steps shared by the scripts that drive the map window of the real program (source it
# after tests/support/xvfb_session.sh).

# Pixels of one colour (#RRGGBB) in a picture.
colour_pixels() {
    convert "$1" -format %c histogram:info:- | awk -F: -v c="$2" 'toupper($0) ~ c {gsub(/ /, "", $1); s += $1} END {print s + 0}'
}

# Pixels of the warm front's red (#800000) in a picture.
red_pixels() {
    colour_pixels "$1" '#800000'
}

# Gives main window $1 a known place and a size large enough for the whole map.
place_main_for_map() {
    xdotool windowmove --sync "$1" 0 0
    xdotool windowsize --sync "$1" 1000 800
    xdotool windowfocus --sync "$1"
    sleep "${2:-0.3}"
}

# View > 天気図(&T). The map window plots the sample before it takes the next key: on a
# busy machine that took over half a second.
open_map_window() {
    xdotool key --clearmodifiers Escape alt+v
    sleep 0.3
    xdotool key t
    sleep 2
}

# Draw > the tool with access key $1 (w: 温暖前線(&W)).
choose_draw_tool() {
    xdotool key --clearmodifiers Escape alt+d
    sleep 0.3
    xdotool key "$1"
    sleep 0.5
}
