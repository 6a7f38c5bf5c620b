#!/bin/bash
# Durability of saving through power cuts, on a real file system: a small ext4 image
# mounted through a loop device, nimbora-cli copy (the writer and pair commit of Save)
# writing into it, and a power cut played by shutting the file system down without
# flushing its log, then unmounting and mounting it again. Cases:
#  - a save that reported success, then a cut: the new pair is there;
#  - every sync failing: the save fails, and the old pair is byte for byte as it was;
#  - a cut before each file-system step of a save (a sync, link, rename or unlink): of a
#    plain save, of one over the pending document of a rolled-back save, of one finishing
#    an interrupted save, and of a document sharing its stem with another: never a
#    document beside another picture, never an empty file, the rolled-back save's
#    document never lost; the next save then writes its pair whole.
# Needs root and a loop device, and reports itself skipped (status 77) where they cannot be had.
# Usage: durable_save.sh NIMBORA-CLI SOURCE.nbf DISK-FAULTS-PRELOAD.so POWER-CUT
set -u
cli=$1
source_nbf=$2
preload=$3
power_cut=$4

skip() {
    echo "durable_save: skipped: $*"
    exit 77
}
fail() {
    echo "durable_save: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || skip "mounting a file system needs root"
for tool in losetup mkfs.ext4 mount umount unshare; do
    command -v $tool >/dev/null || skip "no $tool here"
done
# In a mount namespace of its own, so that the mount and its loop device end with the
# script whatever ends it.
if [ -z "${DURABLE_SAVE_PRIVATE:-}" ]; then
    unshare --mount true 2>/dev/null || skip "no mount namespace can be had"
    DURABLE_SAVE_PRIVATE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
losetup -f >/dev/null 2>&1 || skip "no free loop device (losetup -f)"

work=$(mktemp -d)
mnt=$work/mnt
image=$work/disk.img
trap 'umount "$mnt" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$mnt" "$work/a" "$work/b" "$work/ref" "$work/chk"
truncate -s 32M "$image"
mkfs.ext4 -q -F "$image" >/dev/null 2>&1 || skip "mkfs.ext4 cannot make a file system image"
mount -t ext4 -o loop "$image" "$mnt" 2>/dev/null || skip "the ext4 image cannot be mounted through a loop device"

remount() {
    umount "$mnt" || fail "the image cannot be unmounted after a cut"
    mount -t ext4 -o loop "$image" "$mnt" || fail "the image cannot be mounted again after a cut"
}
"$power_cut" "$mnt" 2>/dev/null || skip "the ext4 file system cannot be shut down here (EXT4_IOC_SHUTDOWN)"
remount

# The two sources (they differ in the document and in the picture) and the refs of the
# documents they make at weather1.nbf.
dst=$mnt/dst/weather1.nbf
mkdir -p "$mnt/dst"
source "$(dirname "$0")/../support/kill_pair.sh"
make_two_sources "$source_nbf"

# make_refs DOC: the whole document a copy of each source writes at DOC, kept in
# $work/ref/NAME/a.nbf and b.nbf.
make_refs() {
    local r=$work/ref/$(basename "$1") s
    mkdir -p "$r"
    for s in a b; do
        "$cli" copy "$work/$s/$s.nbf" "$1" || fail "copy of source $s to $1 failed"
        cp "$1" "$r/$s.nbf"
    done
}

# owner DOC: which source's whole pair DOC is (a or b); otherwise why not, and status 1.
owner() {
    local name t found= rc
    name=$(basename "$1")
    for t in a b; do cmp -s "$1" "$work/ref/$name/$t.nbf" && found=$t; done
    [ -n "$found" ] || { echo "$name is neither whole document"; return 1; }
    "$cli" check "$1" >/dev/null 2>&1
    rc=$?
    [ $rc -le 1 ] || { echo "check of $name ended with $rc"; return 1; }
    rm -f "$work"/chk/*
    "$cli" copy "$1" "$work/chk/c.nbf" 2>/dev/null || { echo "$name cannot be copied"; return 1; }
    cmp -s "$work/chk/c.BMP" "$work/$found/$found.BMP" ||
        { echo "$name (of source $found) stands beside another picture"; return 1; }
    echo $found
}

# A document kept aside from a rolled-back save: one source's document whole (its
# recorded picture aside) beside that source's picture. Prints the source.
check_kept() {
    local kept=$1 t found=
    for t in a b; do
        LC_ALL=C sed "s|${kept%.*}\\.BMP|${dst%.*}.BMP|" "$kept" | cmp -s - "$work/ref/weather1.nbf/$t.nbf" && found=$t
    done
    [ -n "$found" ] || { echo "$(basename "$kept") is neither whole document"; return 1; }
    "$cli" check "$kept" >/dev/null 2>&1 || [ $? -le 1 ] || { echo "$(basename "$kept") does not read"; return 1; }
    rm -f "$work"/chk/*
    "$cli" copy "$kept" "$work/chk/c.nbf" 2>/dev/null || { echo "$(basename "$kept") cannot be copied"; return 1; }
    cmp -s "$work/chk/c.BMP" "$work/$found/$found.BMP" ||
        { echo "$(basename "$kept") (of source $found) stands beside another picture"; return 1; }
    echo $found
}

# The documents kept aside beside weather1.nbf.
kept_documents() {
    find "$mnt/dst" -maxdepth 1 -name 'weather1?*.nbf' ! -name weather1.nbf | sort
}

no_empty_file() {
    local empty
    empty=$(find "$mnt/dst" -type f -empty)
    [ -z "$empty" ] || { echo "empty file: $empty"; return 1; }
}

# cut_at N SOURCE DEST: a copy whose power is cut before its Nth file-system step (status 99).
cut_at() {
    DISK_FAULTS_CUT_AT=$1 DISK_FAULTS_CUT_FOLDER=$mnt LD_PRELOAD=$preload \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        "$cli" copy "$2" "$3" 2>/dev/null
}

make_refs "$dst"
make_refs "$mnt/dst/w.nbf"
make_refs "$mnt/dst/w.NBF"

# A folder holding the pair of source a at weather1.nbf, on the disk.
pair_a() {
    rm -rf "$mnt/dst"
    mkdir "$mnt/dst"
    "$cli" copy "$work/a/a.nbf" "$dst" || fail "copy of source a failed"
    sync
}

# Interrupted saves of source b over the pair of a, made by a power cut in that save:
# "rolled back" (the pending document and picture written, nothing replaced) or
# "committed" (the document replaced, its picture pending). The step is found once.
declare -A interrupt_step
interrupted() {
    local n start=${interrupt_step[$1]:-1} last=${interrupt_step[$1]:-40}
    for ((n = start; n <= last; n++)); do
        pair_a
        cut_at $n "$work/b/b.nbf" "$dst"
        [ $? -eq 99 ] || break
        remount
        local pending
        pending=$(find "$mnt/dst" -name '*.pending' | wc -l)
        if { [ "$1" = "rolled back" ] && [ -f "$dst.pending" ] && [ "$pending" -ge 2 ]; } ||
            { [ "$1" = committed ] && [ ! -e "$dst.pending" ] && [ "$pending" -ge 1 ] &&
                cmp -s "$dst" "$work/ref/weather1.nbf/b.nbf"; }; then
            interrupt_step[$1]=$n
            sync
            return
        fi
    done
    fail "no power cut in a save leaves it $1"
}

# 1. A save that reported success survives a power cut at once.
for ((i = 1; i <= 6; i++)); do
    pair_a
    "$cli" copy "$work/b/b.nbf" "$dst" || fail "copy of source b failed"
    "$power_cut" "$mnt" || fail "no power cut"
    remount
    who=$(owner "$dst") || fail "save then power cut, run $i: $who"
    [ "$who" = b ] || fail "save then power cut, run $i: the old pair came back"
done

# 2. Every sync fails: the save says so and the old pair stays as it was, also after a cut.
pair_a
listing() { (cd "$mnt/dst" && ls -A && md5sum -- *); }
before=$(listing)
DISK_FAULTS_FAIL_SYNC=1 LD_PRELOAD=$preload ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    "$cli" copy "$work/b/b.nbf" "$dst" 2>/dev/null &&
    fail "a save whose every sync failed reported success"
[ "$(listing)" = "$before" ] || fail "a save whose every sync failed changed the folder"
"$power_cut" "$mnt" || fail "no power cut"
remount
[ "$(listing)" = "$before" ] || fail "a save whose every sync failed changed the folder on the disk"

# 3. A power cut before every step of a save. SETUP makes the folder, then SOURCE is saved
# to DOC and cut; CHECK judges the folder after the cut and again after the next save (of
# NEXT-SOURCE to NEXT-DOC, the same save unless given).
cut_every_step() {
    local what=$1 setup=$2 source=$3 doc=$4 check=$5 n rc why
    local next_source=${6:-$3} next_doc=${7:-$4}
    for ((n = 1; n <= 100; n++)); do
        $setup
        cut_at $n "$source" "$doc"
        rc=$?
        if [ $rc -eq 0 ]; then
            # The save ended before step n: it reported success, and a cut now keeps it.
            "$power_cut" "$mnt" || fail "no power cut"
            remount
            why=$($check done) || fail "$what, cut after the save: $why"
            echo "durable_save: $what: cut before each of $((n - 1)) steps"
            return
        fi
        [ $rc -eq 99 ] || fail "$what: the save cut at step $n ended with $rc"
        remount
        why=$($check cut) || fail "$what, cut before step $n: $why"
        "$cli" copy "$next_source" "$next_doc" 2>/dev/null || fail "$what, cut before step $n: the next save failed"
        why=$($check next) || fail "$what, cut before step $n, then saved again: $why"
    done
    fail "$what: the save never ended"
}

# A save of b over a's pair: a's or b's pair, whole; b's once the save has reported success.
check_plain() {
    local who
    no_empty_file || return 1
    who=$(owner "$dst") || { echo "$who"; return 1; }
    [ "$1" = cut ] || [ "$who" = b ] || { echo "the new pair is not there"; return 1; }
    [ "$1" = cut ] || [ -z "$(find "$mnt/dst" -name '*.pending')" ] || { echo "pending files left"; return 1; }
}
cut_every_step "plain save" pair_a "$work/b/b.nbf" "$dst" check_plain

# A save of a over a rolled-back save of b: a's pair; b's document is never lost, it is
# kept aside whole beside its own picture (and so is a's, when a cut rolls this save back).
stale_b() { interrupted "rolled back"; }
check_stale() {
    local who kept kept_b
    no_empty_file || return 1
    who=$(owner "$dst") || { echo "$who"; return 1; }
    [ "$who" = a ] || { echo "b's document was taken for the document"; return 1; }
    kept_b=
    for kept in $(kept_documents); do
        who=$(check_kept "$kept") || { echo "$who"; return 1; }
        [ "$who" = b ] && kept_b=1
    done
    if [ "$1" = cut ]; then
        [ -f "$dst.pending" ] || [ -n "$kept_b" ] || { echo "b's document was lost"; return 1; }
    else
        [ -n "$kept_b" ] || { echo "b's document was not kept"; return 1; }
        [ -z "$(find "$mnt/dst" -name '*.pending')" ] || { echo "pending files left"; return 1; }
    fi
}
cut_every_step "save over a rolled-back save" stale_b "$work/a/a.nbf" "$dst" check_stale

# A save of a finishing a committed save of b: b's pair or a's, whole.
committed_b() { interrupted committed; }
check_finish() {
    local who
    no_empty_file || return 1
    who=$(owner "$dst") || { echo "$who"; return 1; }
    [ "$1" = cut ] || [ "$who" = a ] || { echo "the new pair is not there"; return 1; }
    [ "$1" = cut ] || [ -z "$(find "$mnt/dst" -name '*.pending')" ] || { echo "pending files left"; return 1; }
}
cut_every_step "save finishing an interrupted save" committed_b "$work/a/a.nbf" "$dst" check_finish

# w.nbf and w.NBF share the stem: a save of w.NBF cut at any step leaves w.nbf beside its
# own picture until the shared picture w.BMP itself is replaced (every document of the
# stem shows that one).
stem_pair() {
    rm -rf "$mnt/dst"
    mkdir "$mnt/dst"
    "$cli" copy "$work/a/a.nbf" "$mnt/dst/w.nbf" || fail "copy of source a to w.nbf failed"
    sync
}
check_stem() {
    local who
    no_empty_file || return 1
    # After the save of w.nbf, w.NBF stands beside the shared picture of another.
    if [ "$1" != next ] && [ -e "$mnt/dst/w.NBF" ]; then
        who=$(owner "$mnt/dst/w.NBF") || { echo "$who"; return 1; }
    fi
    if [ "$1" = next ] || ! cmp -s "$mnt/dst/w.BMP" "$work/b/b.BMP"; then
        who=$(owner "$mnt/dst/w.nbf") || { echo "$who"; return 1; }
        [ "$who" = a ] || { echo "w.nbf is not a's"; return 1; }
    fi
}
# After the cut the next save is the one of w.nbf.
cut_every_step "save of a document sharing its stem" stem_pair "$work/b/b.nbf" "$mnt/dst/w.NBF" check_stem \
    "$work/a/a.nbf" "$mnt/dst/w.nbf"
echo "durable_save: passed"
