#!/usr/bin/env bash
# Memory of the desktop program at rest: starts it on a private X server, once with the
# browser's start page and once without (NIMBORA_NO_START_PAGE, as the tests start it),
# waits, and sums the proportional set size (PSS) of the program and every process it
# started (the page engine's helpers). Nothing is asserted: it prints the figures.
#
#   bash bench/memory_at_rest.sh build/bin/nimbora [SECONDS] [--detail]
#
# --detail also lists the program's largest mappings by PSS (what the memory is spent on).
set -euo pipefail
program=${1:?usage: memory_at_rest.sh PROGRAM [SECONDS] [--detail]}
seconds=${2:-10}
detail=${3:-}
program=$(realpath "$program")
e2e_name=memory-at-rest
source "$(dirname "$0")/../tests/support/xvfb_session.sh"
start_xvfb

# The process and all its descendants, one per line.
descendants() {
    echo "$1"
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do descendants "$child"; done
}

# Field $2 (Pss, Rss) of process $1 in kB.
rollup() {
    awk -v key="$2:" '$1 == key { print $2 }' /proc/"$1"/smaps_rollup 2>/dev/null || echo 0
}

measure() {
    local label=$1
    rm -rf "$work/prog"
    start_nimbora "$program"
    wait_for_window "$main_title" 60 >/dev/null || fail "no main window ($label)"
    sleep "$seconds"
    kill -0 "$pid" 2>/dev/null || fail "nimbora ended ($label)"
    local pss=0 rss=0 count=0 p
    for p in $(descendants "$pid"); do
        pss=$((pss + $(rollup "$p" Pss)))
        rss=$((rss + $(rollup "$p" Rss)))
        count=$((count + 1))
    done
    printf '%-20s PSS %6d kB (%5.1f MB)   RSS %6d kB   processes %d\n' \
        "$label" "$pss" "$(echo "$pss / 1024" | bc -l)" "$rss" "$count"
    if [ "$detail" = --detail ]; then
        awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "" ? "[anon]" : $6) }
             $1 == "Pss:" { sum[name] += $2 }
             END { for (n in sum) if (sum[n] >= 1024) printf "    %7d kB  %s\n", sum[n], n }' \
            /proc/"$pid"/smaps | sort -rn | head -n 15
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

measure "with start page"
NIMBORA_NO_START_PAGE=1 measure "without start page"
