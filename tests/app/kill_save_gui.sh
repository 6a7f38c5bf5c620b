#!/usr/bin/env bash
# Kill test of File > Save in the real program: nimbora is started on a private X server
# with a document, the pair on disk is then replaced by another one (with the command-line
# tool), and Ctrl+S makes the program write its own document back over it; the program is
# killed (SIGKILL) at a random moment around that save. After every kill the document opens
# and stands beside its own picture: it is one of the two whole documents, and the picture
# a reader takes for it is that document's picture. Each kill ends the program, so every
# round starts it again; the work-folder lock the killed program left behind is taken over
# (a start that refused it would end the round with "nimbora ended early").
# Usage: kill_save_gui.sh NIMBORA NIMBORA-CLI SAMPLE.nbf [KILLS] [SEED]
set -uo pipefail
nimbora=${1:?usage: kill_save_gui.sh nimbora nimbora-cli sample.nbf [kills] [seed]}
cli=${2:?}
sample=${3:?}
kills=${4:-200}
seed=${5:-$$}
RANDOM=$seed
e2e_name="kill_save_gui (seed $seed)"
source "$(dirname "$0")/../support/xvfb_session.sh"

start_xvfb
# No start page: the page engine would be most of each start, and saving needs none of it.
export NIMBORA_NO_START_PAGE=1
mkdir -p "$work/a" "$work/b" "$work/dst" "$work/ref" "$work/chk"

source "$(dirname "$0")/../support/kill_pair.sh"
dst=$work/dst/weather1.nbf
dst_picture=$work/dst/weather1.BMP
make_two_sources "$sample"

# The program's own copy, with its work folders in $work/prog (start_nimbora's layout).
mkdir -p "$work/prog"
cp "$nimbora" "$work/prog/"
cp -r "$(dirname "$nimbora")/data" "$work/prog/data"
program=$work/prog/$(basename "$nimbora")
work_picture=$work/prog/TENKIZU/NBFWORK.JPG

# Starts the program on the destination holding source $1's pair, and waits until it has
# opened it: its drawing is then the work picture.
start_on() {
    rm -f "$work/chk"/*
    "$cli" copy "$work/$1/$1.nbf" "$dst" || fail "copy of source $1 failed"
    NIMBORA_SPLASH_MS=0 "$program" "$dst" >"$work/out.txt" 2>&1 &
    pid=$!
    # As wait_for_window, polled more often: the start is most of a round.
    local deadline=$((SECONDS + 30))
    main=
    until [ -n "$main" ]; do
        [ $SECONDS -le $deadline ] || fail "no main window"
        kill -0 "$pid" 2>/dev/null || fail "nimbora ended early"
        sleep 0.02
        main=$(xdotool search --onlyvisible --name "$main_title" 2>/dev/null | awk 'NR == 1')
    done
    deadline=$((SECONDS + 10))
    until cmp -s "$work_picture" "$work/$1/$1.BMP"; do
        [ $SECONDS -le $deadline ] || fail "the document of source $1 was not opened"
        sleep 0.02
    done
}

kill_program() {
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

# The program opened source $1, then the disk got the other pair, and Ctrl+S writes $1's
# pair back: the time that takes, measured once with nothing killed, bounds the delays.
save_key() {
    xdotool windowfocus --sync "$main" && xdotool key --clearmodifiers ctrl+s
}
start_on a
"$cli" copy "$work/b/b.nbf" "$dst" || fail "copy of source b failed"
start_ns=$(date +%s%N)
save_key
until cmp -s "$dst" "$work/ref/a.nbf" && cmp -s "$dst_picture" "$work/a/a.BMP" && ! ls "$work/dst"/*.pending >/dev/null 2>&1; do
    [ $((($(date +%s%N) - start_ns) / 1000000000)) -lt 10 ] || fail "Ctrl+S did not save the document"
    sleep 0.005
done
span_ms=$((($(date +%s%N) - start_ns) / 1000000))
kill_program
# Kills land from before the key reaches the program to a while after the first save ends
# (a busy machine delays the key more than the one measurement shows).
span_ms=$((span_ms * 2))
[ $span_ms -ge 150 ] || span_ms=150
[ $span_ms -le 300 ] || span_ms=300

begun=$(date +%s)
saved=0
touched=0
midway=0
for ((i = 1; i <= kills; i++)); do
    s=$([ $((i % 2)) -eq 0 ] && echo a || echo b)
    t=$([ "$s" = a ] && echo b || echo a)
    start_on "$s"
    "$cli" copy "$work/$t/$t.nbf" "$dst" || fail "copy of source $t failed"
    before=$(stat -c %Y.%y "$dst")
    delay_ms=$((RANDOM % span_ms))
    # Ctrl+S again and again: the first save replaces the other pair, the later ones write
    # the same pair anew, so that the kill finds a save under way more often.
    xdotool windowfocus --sync "$main"
    # Without the script's exit trap: a kill that comes before the exec must not end the run.
    (
        trap - EXIT
        exec xdotool key --clearmodifiers --delay 5 --repeat 100 ctrl+s
    ) &
    keys=$!
    sleep "$((delay_ms / 1000)).$(printf %03d $((delay_ms % 1000)))"
    kill_program
    kill "$keys" 2>/dev/null
    wait "$keys" 2>/dev/null
    # A key left down by the killed xdotool would repeat into the next program's sheet.
    xdotool keyup ctrl s
    ls "$work/dst"/*.pending >/dev/null 2>&1 && midway=$((midway + 1))
    [ "$(stat -c %Y.%y "$dst" 2>/dev/null)" = "$before" ] || touched=$((touched + 1))
    owner=$(pair_owner) || fail "round $i (killed $delay_ms ms after Ctrl+S): $owner
$(ls -l --time-style=+%T.%N "$work/dst"; for r in a b; do echo "against $r:"; cmp -l "$dst" "$work/ref/$r.nbf" | head -n 5; done)"
    [ "$owner" = "$s" ] && saved=$((saved + 1))
done
elapsed=$(($(date +%s) - begun))
echo "kill_save_gui: $kills kills in $elapsed s (delays up to $span_ms ms); the save had replaced the pair in $saved rounds, the document file changed in $touched, a save was cut off midway in $midway; every pair whole"
# A run in which no kill came after a save proves nothing about saving.
[ "$saved" -gt 0 ] || fail "no save ever replaced the pair: Ctrl+S does not save"
[ "$saved" -lt "$kills" ] || fail "every kill came after the save ended: the delays miss it"
