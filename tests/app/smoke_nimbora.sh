#!/usr/bin/env bash
# Smoke test of the real desktop program on a private X server (Xvfb).
# Starts nimbora with a shortened splash, waits for the main window, then ends it the
# way a user does: File > "Nimbora の終了(&X)" from the keyboard and "No" to the save
# question, both typed with xdotool. Passes when the program ends by itself with
# status 0 and has stored its placement.
set -euo pipefail

nimbora=${1:?usage: smoke_nimbora.sh path/to/nimbora}
e2e_name=smoke
source "$(dirname "$0")/../support/xvfb_session.sh"

start_xvfb
start_nimbora "$nimbora"

main=$(wait_for_window "$main_title" 30) || fail "no main window"
echo "smoke: main window $main is up"

question=$(file_menu_command "$main" x) || fail "the exit question did not come"
echo "smoke: exit question $question is up"
focus_and_keys "$question" n
wait_for_exit 10

settings=$work/config/Nimbora/Nimbora.conf
grep -q '^MainWidth=' "$settings" || { echo "smoke: no placement stored in $settings" >&2; exit 1; }
echo "smoke: closed through the exit question, placement stored"
