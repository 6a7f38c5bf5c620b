#!/usr/bin/env bash
# Crash recovery of the hand drawing in the real program on a private X server: a document
# is opened, the map window shown, two warm fronts drawn with the mouse, and the map left for
# the memo (the switch stores the strokes in the work picture). Once the recovery pair had
# time to be written the program is killed (SIGKILL). The next start asks whether to restore
# that work; Yes brings the strokes back (the work picture matches the one stored before the
# kill pixel for pixel), the caption names the original document, and nothing was written to
# it. Leaving through the save question (saved elsewhere) saves the same picture.
# Usage: e2e_crash_recovery_map.sh NIMBORA SAMPLE.nbf
set -euo pipefail

nimbora=${1:?usage: e2e_crash_recovery_map.sh path/to/nimbora sample.nbf}
sample=${2:?}
command -v convert >/dev/null || { echo "e2e: convert is missing (tools/setup-debian.sh installs imagemagick)" >&2; exit 1; }
e2e_name=e2e-crash-recovery-map
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/crash_recovery_steps.sh"

# The dark red of the warm front, in pixels of a bitmap.
red_pixels() {
    convert "$1" -format %c histogram:info:- | awk -F: 'toupper($0) ~ /#800000/ {gsub(/ /, "", $1); s += $1} END {print s + 0}'
}

# How many pixels of bitmap $1 differ from bitmap $2 (compare reports them on stderr and
# exits 1 when there are any).
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

start_xvfb
export NIMBORA_NO_START_PAGE=1
prepare_original "$sample"
red_before=$(red_pixels "$work/docs/original.BMP")

start_nimbora "$nimbora" "$original"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
# A known place and size, large enough for the whole map.
xdotool windowmove --sync "$main" 0 0
xdotool windowsize --sync "$main" 1000 800
xdotool windowfocus --sync "$main"
sleep 0.5

# View > 天気図(&T); the map plots the sample before it takes the next key. Then
# Draw > 温暖前線(&W).
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key t
sleep 2
xdotool key --clearmodifiers Escape alt+d
sleep 0.3
xdotool key w
sleep 0.5
# Two strokes across the middle of the map (the canvas starts below the menu bar).
for y in 260 330; do
    xdotool mousemove --window "$main" 300 "$y" mousedown 1
    for x in $(seq 310 10 500); do xdotool mousemove --window "$main" "$x" "$y"; done
    xdotool mouseup 1
    sleep 0.3
done
# Long enough for a write the strokes' clicks may have asked for: the strokes are not in the
# work picture yet, and only the switch below may bring them to the recovery pair.
sleep 2.5
# View > 気象メモ(&M): leaving the map stores the strokes.
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key m
for _ in $(seq 20); do
    sleep 0.25
    cp "$work_picture" "$work/stored.bmp"
    red_stored=$(red_pixels "$work/stored.bmp")
    [ "$red_stored" -gt $((red_before + 200)) ] && break
done
[ -n "${E2E_SHOT:-}" ] && import -window root "${E2E_SHOT%.png}-drawn.png"
[ "$red_stored" -gt $((red_before + 200)) ] || fail "leaving the map stored no strokes ($red_before red pixels before, $red_stored after)"
# The recovery write comes at most two seconds after the switch.
sleep 3.5
[ -f "$recovery" ] || fail "no recovery pair after the strokes were stored"
kill_nimbora

restart_and_restore "$nimbora"
# The work picture is the recovered one, which holds the strokes as they were stored.
diff=$(differing_pixels "$work_picture" "$work/stored.bmp")
[ "$diff" = 0 ] || fail "the restored work picture differs from the stored one in $diff pixels"

# The map shows them: View > 天気図(&T).
focus_and_keys "$main" Escape alt+v
sleep 0.3
xdotool key t
sleep 2
[ -n "${E2E_SHOT:-}" ] && import -window root "${E2E_SHOT%.png}-map.png"

# Leave through the save question, saving elsewhere: the saved picture is the stored one.
saved=$work/restored.nbf
question=$(file_menu_command "$main" x) || fail "the exit question did not come"
focus_and_keys "$question" y
dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
type_file_name "$dialog" "$saved" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
wait_for_exit 10
expect_original_untouched
[ ! -e "$recovery" ] || fail "a normal end left the recovery pair"
diff=$(differing_pixels "$work/restored.BMP" "$work/stored.bmp")
[ "$diff" = 0 ] || fail "the saved picture differs from the one stored before the kill in $diff pixels"
echo "$e2e_name: $((red_stored - red_before)) pixels of strokes came back after a kill"
