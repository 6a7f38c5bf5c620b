# Shared by the station sheet's end-to-end scripts (source it after xvfb_session.sh, with
# the main window at the screen's top left corner and the sheet open): where the sheet's
# controls stand on the screen and which grid cell is painted highlighted, read from
# screenshots, and the saving of the document at the end.
# Gives: place_main_window, open_station_sheet, locate_sheet, click_twips, calibrate_rows, highlighted_cell, expect_highlight,
# click_cell, save_and_quit, station_records.

command -v convert >/dev/null || { echo "$e2e_name: convert is missing (tools/setup-debian.sh installs imagemagick)" >&2; exit 1; }
command -v iconv >/dev/null || { echo "$e2e_name: iconv is missing" >&2; exit 1; }

# The style's highlight colour (the Fusion palette's) and the sheet's dark green.
highlight_colour='#308CC6'
sheet_colour='#004000'
# The sheet's layout in twips: its width, the grid's left edge and its column widths
# (shares of 11355 in 72 parts).
sheet_width_twips=11895
grid_left_twips=270
column_twips=(1577 789 631 1104 631 631 1577 789 631 1104 631 631)

# Puts main window $1 at a known place, large enough for the whole sheet (moving a window is
# no mouse event), and hands it the keyboard.
place_main_window() {
    xdotool windowmove --sync "$1" 0 0
    xdotool windowsize --sync "$1" 1200 900
    xdotool windowfocus --sync "$1"
    sleep 0.3
}

# Opens the station sheet from the View menu with the keyboard; waits $1 seconds (0.5) after.
open_station_sheet() {
    xdotool key --clearmodifiers Escape alt+v
    sleep 0.3
    xdotool key k
    sleep "${1:-0.5}"
}

shot() {
    sleep 0.3
    import -window root "$work/shot.png"
}

# "W H X Y" of the pixels of colour $1 in the last screenshot, after an erosion of $2
# pixels that leaves only solid areas (thin frames drawn in that colour vanish).
colour_box() {
    convert "$work/shot.png" -fill black +opaque "$1" -fill white -opaque "$1" \
        ${2:+-morphology Erode Square:$2} -format '%@\n' info: 2>/dev/null | tr 'x+' '  '
}

# Finds the sheet by its dark green: $sheet_x, $sheet_y (its top left corner on the
# screen) and $px_per_twip.
locate_sheet() {
    local w h
    shot
    read -r w h sheet_x sheet_y < <(colour_box "$sheet_colour")
    px_per_twip=$(awk -v w="$w" -v t="$sheet_width_twips" 'BEGIN { print w / t }')
    [ "$w" -gt 500 ] || fail "the station sheet is not on the screen (green area ${w}x$h)"
}

# Clicks the middle of the control at LEFT TOP WIDTH HEIGHT (twips inside the sheet).
click_twips() {
    local x y
    x=$(awk -v o="$sheet_x" -v s="$px_per_twip" -v l="$1" -v w="$3" 'BEGIN { printf "%d", o + (l + w / 2) * s }')
    y=$(awk -v o="$sheet_y" -v s="$px_per_twip" -v t="$2" -v h="$4" 'BEGIN { printf "%d", o + (t + h / 2) * s }')
    xdotool mousemove "$x" "$y" click 1
}

# "ROW COLUMN" of the one grid cell painted highlighted, "none" without one, "wide" when
# the highlight covers more than one cell. Rows need calibrate_rows first.
highlighted_cell() {
    local w h x y
    shot
    read -r w h x y < <(colour_box "$highlight_colour" 3)
    if [ "${w:-0}" -lt 8 ] || [ "${h:-0}" -lt 4 ] || [ "${h:-0}" -gt 40 ]; then
        echo none
        return
    fi
    # The erosion took 3 pixels off every side.
    awk -v w=$((w + 6)) -v cx=$((x + w / 2 + 3)) -v cy=$((y + h / 2 + 3)) -v ox="$sheet_x" -v s="$px_per_twip" \
        -v left="$grid_left_twips" -v widths="${column_twips[*]}" -v top="${row1_y:-0}" -v pitch="${row_pitch:-1}" '
        BEGIN {
            n = split(widths, width, " ")
            t = (cx - ox) / s - left
            start = 0
            for (c = 1; c <= n; ++c) {
                if (t >= start && t < start + width[c]) {
                    if (w > width[c] * s + 4) { print "wide"; exit }
                    printf "%d %d\n", int((cy - top) / pitch + 1.5), c - 1
                    exit
                }
                start += width[c]
            }
            print "none"
        }'
}

# With the first direction cell highlighted and the keyboard in the grid: the height of a
# row ($row_pitch) and the middle of row 1 ($row1_y), by one step down and back.
calibrate_rows() {
    local w h x y y2
    shot
    read -r w h x y < <(colour_box "$highlight_colour" 3)
    xdotool key Down
    # A busy machine may take a while to paint the move.
    for _ in $(seq 10); do
        shot
        read -r w h x y2 < <(colour_box "$highlight_colour" 3)
        [ "$y2" != "$y" ] && break
    done
    xdotool key Up
    row_pitch=$((y2 - y))
    row1_y=$((y + h / 2 + 3))
    [ "$row_pitch" -gt 8 ] || fail "no row height from the highlight ($y, then $y2)"
}

# Fails unless the highlight is on row $2, column $3 (within a few seconds, as a busy
# machine may be slow to paint); $1 names the step.
expect_highlight() {
    local got
    for _ in $(seq 8); do
        got=$(highlighted_cell)
        [ "$got" = "$2 $3" ] && break
    done
    if [ "$got" != "$2 $3" ]; then
        [[ $got == *' '* ]] && got="row ${got% *}, column ${got#* }"
        fail "$1: the highlight is on ${got}, not on row $2, column $3"
    fi
    echo "$e2e_name: $1: highlight on row $2, column $3"
}

# Clicks grid cell ROW COLUMN.
click_cell() {
    local x
    x=$(awk -v ox="$sheet_x" -v s="$px_per_twip" -v left="$grid_left_twips" -v widths="${column_twips[*]}" -v c="$2" '
        BEGIN { split(widths, width, " "); t = left; for (i = 1; i <= c; ++i) t += width[i]; printf "%d", ox + (t + width[c + 1] / 2) * s }')
    xdotool mousemove "$x" $((row1_y + ($1 - 1) * row_pitch)) click 1
}

# File > exit, "Yes" to the question and file $2 in the save dialog; main window $1.
save_and_quit() {
    local question dialog
    question=$(file_menu_command "$1" x) || fail "the exit question did not come"
    focus_and_keys "$question" y
    dialog=$(wait_for_other_window 10 "$1" "$question") || fail "no save dialog"
    type_file_name "$dialog" "$2" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
    wait_for_exit 10
    [ -f "$2" ] || fail "no document saved at $2"
}

# The header and station records of document $1 (the first 551 records), one a line.
# (sed reads to the end: head stopping early could fail the pipe with SIGPIPE.)
station_records() {
    iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | sed -n '1,551p'
}
