#!/bin/bash
# Kill test of saving: nimbora-cli copy is killed (SIGKILL) at random moments while it
# writes one of two documents whose pictures differ over the same destination. After
# every kill the destination document, when it exists, is one of the two whole
# documents, it reads, and the picture a reader takes for it is the picture of the
# same source.
# Usage: kill_save.sh NIMBORA-CLI SOURCE.nbf [KILLS] [SEED]
# With KILL_SAVE_KEEP_GOING=1 it counts the broken rounds instead of stopping at the first.
set -u
cli=$1
source_nbf=$2
kills=${3:-200}
seed=${4:-$$}
RANDOM=$seed

fail() {
    echo "kill_save: $* (seed $seed)" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/a" "$work/b" "$work/dst" "$work/ref" "$work/chk"

source "$(dirname "$0")/../support/kill_pair.sh"
dst=$work/dst/weather1.nbf
make_two_sources "$source_nbf"
rm -f "$work"/dst/*

# The copy's own time bounds the random delays, so that kills land all through it.
start=$(date +%s%N)
"$cli" copy "$work/a/a.nbf" "$work/chk/time.nbf" || fail "timing copy failed"
span_ms=$((($(date +%s%N) - start) / 1000000 + 5))
rm -f "$work"/chk/*

killed=0
finished=0
broken=0
for ((i = 1; i <= kills; i++)); do
    s=$([ $((i % 2)) -eq 0 ] && echo a || echo b)
    delay_ms=$((RANDOM % span_ms + 1))
    # In a subshell of its own, so that the shell's report of the killed process stays quiet.
    (timeout -s KILL "$((delay_ms / 1000)).$(printf %03d $((delay_ms % 1000)))" \
        "$cli" copy "$work/$s/$s.nbf" "$dst" 2>/dev/null; exit $?) 2>/dev/null
    rc=$?
    if [ $rc -eq 137 ]; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
    [ -e "$dst" ] || continue
    if ! why=$(pair_owner); then
        [ "${KILL_SAVE_KEEP_GOING:-0}" = 1 ] || fail "round $i (killed after $delay_ms ms): $why"
        broken=$((broken + 1))
    fi
done
echo "kill_save: $kills rounds, $killed killed, $finished finished, $broken broken pairs (seed $seed)"
[ $broken -eq 0 ]
