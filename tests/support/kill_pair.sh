# Shared by the kill tests of saving. Sourced; needs $cli (nimbora-cli), $work (with
# a, b, dst, ref and chk folders) and a fail function.

# Two sources from the sample $1: a is the sample, b differs in its year and in its
# picture's pixels, and each names its own picture. $work/ref holds the whole document a
# copy of each writes at $dst.
make_two_sources() {
    local sample=$1 size s
    cp "$sample" "$work/a/a.nbf"
    cp "${sample%.*}.BMP" "$work/a/a.BMP"
    sed '1s/"2026"/"2025"/' "$sample" >"$work/b/b.nbf"
    cmp -s "$work/a/a.nbf" "$work/b/b.nbf" && fail "the second source does not differ"
    cp "${sample%.*}.BMP" "$work/b/b.BMP"
    size=$(stat -c %s "$work/b/b.BMP")
    printf '\x12\x34\x56\x78\x9a\xbc' | dd of="$work/b/b.BMP" bs=1 seek=$((size - 64)) conv=notrunc status=none
    # The copies recorded the old picture names; each source names its own.
    sed -i 's/"winter\.BMP"/"a.BMP"/' "$work/a/a.nbf"
    sed -i 's/"winter\.BMP"/"b.BMP"/' "$work/b/b.nbf"
    cmp -s "$work/a/a.BMP" "$work/b/b.BMP" && fail "the two pictures do not differ"
    for s in a b; do
        "$cli" copy "$work/$s/$s.nbf" "$dst" || fail "copy of source $s failed"
        cp "$dst" "$work/ref/$s.nbf"
    done
    cmp -s "$work/ref/a.nbf" "$work/ref/b.nbf" && fail "the two written documents do not differ"
}

# Which source's whole document $dst is (a or b); otherwise why not (it is neither, does
# not read, or stands beside another picture) and a failing status.
pair_owner() {
    local owner= t rc
    for t in a b; do cmp -s "$dst" "$work/ref/$t.nbf" && owner=$t; done
    [ -n "$owner" ] || { echo "the destination is neither whole document"; return 1; }
    "$cli" check "$dst" >/dev/null 2>&1
    rc=$?
    [ $rc -le 1 ] || { echo "check of the destination ended with $rc"; return 1; }
    # The picture a reader takes: what a copy of the destination carries along.
    rm -f "$work"/chk/*
    "$cli" copy "$dst" "$work/chk/c.nbf" 2>/dev/null || { echo "the destination cannot be copied"; return 1; }
    cmp -s "$work/chk/c.BMP" "$work/$owner/$owner.BMP" ||
        { echo "the document of source $owner stands beside another picture"; return 1; }
    echo "$owner"
}
