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
source "$(dirname "$0")/../mapwin/map_screen.sh"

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
place_main_for_map "$main" 0.5

# View > 天気図(&T), then Draw > 温暖前線(&W).
open_map_window
choose_draw_tool w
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
xdotool windowfocus --sync "$main"
open_map_window
[ -n "${E2E_SHOT:-}" ] && import -window root "${E2E_SHOT%.png}-map.png"

# Leave through the save question, saving elsewhere: the saved picture is the stored one.
exit_saving_elsewhere
diff=$(differing_pixels "$work/restored.BMP" "$work/stored.bmp")
[ "$diff" = 0 ] || fail "the saved picture differs from the one stored before the kill in $diff pixels"
echo "$e2e_name: $((red_stored - red_before)) pixels of strokes came back after a kill"
