#!/usr/bin/env bash
# Crash recovery in the real program on a private X server, driven by the keyboard: a
# document is opened, three station rows are typed into it and a memo written, and the
# program is killed (SIGKILL) once the recovery pair had time to be written. The next start
# asks whether to restore that work; Yes brings the rows and the memo back, the captions
# name the original document, and nothing was written to it. Leaving through the save
# question (saved elsewhere) then shows what the sheet held, and leaves no recovery pair.
# Usage: e2e_crash_recovery.sh NIMBORA SAMPLE.nbf
set -euo pipefail

nimbora=${1:?usage: e2e_crash_recovery.sh path/to/nimbora sample.nbf}
sample=${2:?}
command -v iconv >/dev/null || { echo "e2e: iconv is missing" >&2; exit 1; }
e2e_name=e2e-crash-recovery
source "$(dirname "$0")/../support/xvfb_session.sh"
source "$(dirname "$0")/crash_recovery_steps.sh"

start_xvfb
export NIMBORA_NO_START_PAGE=1
prepare_original "$sample"

start_nimbora "$nimbora" "$original"
main=$(wait_for_window "$main_title" 30) || fail "no main window"
sleep 0.5

# The station sheet opens in the entrant's name: Tab walks the header to the first station's
# wind direction. The arrow keys go from cell to cell; Backspace clears what the sample holds.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key k
sleep 0.5
xdotool key Tab Tab Tab Tab Tab
for row in 1 2 3; do
    xdotool key Right BackSpace
    xdotool type "$row"
    xdotool key Right Right BackSpace
    xdotool type "100$row"
    xdotool key Right BackSpace
    xdotool type "1$row"
    xdotool key Down Left Left Left Left
done
# The memo: View > memo, a line typed, and a second's pause.
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key m
sleep 0.5
xdotool type "memo after the rows"
sleep 3.5
[ -f "$recovery" ] || fail "no recovery pair after typing"
kill_nimbora
restart_and_restore "$nimbora"

# Leave through the save question, saving elsewhere: the file holds what the sheet showed.
exit_saving_elsewhere

iconv -f CP932 -t UTF-8 "$saved" | tr -d '\r' >"$work/saved.txt"
for row in 1 2 3; do
    # Record 1 is the header; each station has ten records, force second, pressure fourth.
    first=$((2 + (row - 1) * 10))
    got=$(sed -n "$((first + 1))p;$((first + 3))p;$((first + 4))p" "$work/saved.txt" | tr '\n' ' ')
    [ "$got" = "\"$row\" \"100$row\" \"1$row\" " ] || fail "station $row holds $got after the restore"
done
grep -q "memo after the rows" "$work/saved.txt" || fail "the memo was not restored"
echo "e2e: the typed rows and the memo came back after a kill"
