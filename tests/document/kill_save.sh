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

# Source a is the sample; source b differs in its year and in its picture's pixels.
cp "$source_nbf" "$work/a/a.nbf"
cp "${source_nbf%.*}.BMP" "$work/a/a.BMP"
sed '1s/"2026"/"2025"/' "$source_nbf" >"$work/b/b.nbf"
cmp -s "$work/a/a.nbf" "$work/b/b.nbf" && fail "the second source does not differ"
cp "${source_nbf%.*}.BMP" "$work/b/b.BMP"
size=$(stat -c %s "$work/b/b.BMP")
printf '\x12\x34\x56\x78\x9a\xbc' | dd of="$work/b/b.BMP" bs=1 seek=$((size - 64)) conv=notrunc status=none
# The copies recorded the old picture names; each source names its own.
sed -i 's/"winter\.BMP"/"a.BMP"/' "$work/a/a.nbf"
sed -i 's/"winter\.BMP"/"b.BMP"/' "$work/b/b.nbf"

dst=$work/dst/weather1.nbf
# The whole documents a copy writes at the destination, one per source.
for s in a b; do
    "$cli" copy "$work/$s/$s.nbf" "$dst" || fail "copy of source $s failed"
    cp "$dst" "$work/ref/$s.nbf"
done
cmp -s "$work/ref/a.nbf" "$work/ref/b.nbf" && fail "the two written documents do not differ"
cmp -s "$work/a/a.BMP" "$work/b/b.BMP" && fail "the two pictures do not differ"
rm -f "$work"/dst/*

# The copy's own time bounds the random delays, so that kills land all through it.
start=$(date +%s%N)
"$cli" copy "$work/a/a.nbf" "$work/chk/time.nbf" || fail "timing copy failed"
span_ms=$((($(date +%s%N) - start) / 1000000 + 5))
rm -f "$work"/chk/*

# Why the destination after round $1 is not a whole pair; nothing when it is.
broken_pair() {
    local owner= t rc
    for t in a b; do cmp -s "$dst" "$work/ref/$t.nbf" && owner=$t; done
    [ -n "$owner" ] || { echo "the destination is neither whole document"; return; }
    "$cli" check "$dst" >/dev/null 2>&1
    rc=$?
    [ $rc -le 1 ] || { echo "check of the destination ended with $rc"; return; }
    # The picture a reader takes: what a copy of the destination carries along.
    rm -f "$work"/chk/*
    "$cli" copy "$dst" "$work/chk/c.nbf" 2>/dev/null || { echo "the destination cannot be copied"; return; }
    cmp -s "$work/chk/c.BMP" "$work/$owner/$owner.BMP" ||
        echo "the document of source $owner stands beside another picture"
}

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
    why=$(broken_pair)
    if [ -n "$why" ]; then
        [ "${KILL_SAVE_KEEP_GOING:-0}" = 1 ] || fail "round $i (killed after $delay_ms ms): $why"
        broken=$((broken + 1))
    fi
done
echo "kill_save: $kills rounds, $killed killed, $finished finished, $broken broken pairs (seed $seed)"
[ $broken -eq 0 ]
