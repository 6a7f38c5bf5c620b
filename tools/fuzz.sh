#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs them.
#
#   tools/fuzz.sh [--brief SECONDS]   every reproducer in fuzz/regressions/, then each
#                                     target SECONDS of wall time over its seed corpus
#                                     (default 60); fails on any finding
#   tools/fuzz.sh --long CPU_SECONDS WORKDIR
#                                     each target until it has used CPU_SECONDS of CPU,
#                                     all at once, corpora and findings in WORKDIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
targets=(document cp932 base_map station_positions picture)
mode=brief
seconds=60
if [[ ${1:-} == --brief ]]; then
  seconds=${2:-60}
elif [[ ${1:-} == --long ]]; then
  mode=long
  cpu_limit=${2:?CPU seconds}
  workdir=${3:?work folder}
fi

build=${NIMBORA_FUZZ_BUILD:-$root/build-fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIMBORA_FUZZ=ON \
  -DNIMBORA_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"
bin=$build/bin

# Reproducers of earlier findings: each must now run clean.
for t in "${targets[@]}"; do
  dir=$root/fuzz/regressions/$t
  if compgen -G "$dir/*" >/dev/null; then
    "$bin/fuzz_$t" -runs=1 "$dir"/* >/dev/null 2>&1 || {
      echo "fuzz_$t: a reproducer in fuzz/regressions/$t fails again:" >&2
      "$bin/fuzz_$t" -runs=1 "$dir"/* 2>&1 | tail -40 >&2
      exit 1
    }
  fi
done

run_target() { # target seconds corpus-folder log; becomes the fuzzer process
  local t=$1 secs=$2 corpus=$3 log=$4
  mkdir -p "$corpus"
  exec "$bin/fuzz_$t" -max_total_time="$secs" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$(dirname "$log")/finding-$t-" "$corpus" "$root/fuzz/corpus/$t" >"$log" 2>&1
}

if [[ $mode == brief ]]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  failed=0
  # Two at a time: the machines running this have two cores.
  for pair in "document cp932" "base_map station_positions" "picture"; do
    pids=()
    for t in $pair; do
      (run_target "$t" "$seconds" "$tmp/corpus-$t" "$tmp/$t.log") &
      pids+=($!)
    done
    i=0
    for t in $pair; do
      if ! wait "${pids[$i]}"; then
        echo "fuzz_$t found a fault:" >&2
        tail -60 "$tmp/$t.log" >&2
        ls "$tmp"/finding-* >&2 2>/dev/null || true
        failed=1
      else
        echo "fuzz_$t: $(grep -o 'number_of_executed_units: [0-9]*' "$tmp/$t.log" | grep -o '[0-9]*$') runs, nothing found"
      fi
      i=$((i + 1))
    done
  done
  exit $failed
fi

# Long runs: a watcher stops each target once it has used its CPU time.
mkdir -p "$workdir"
cpu_of() { awk '{print int(($14 + $15) / '"$(getconf CLK_TCK)"')}' "/proc/$1/stat" 2>/dev/null || echo 0; }
long_target() {
  local t=$1
  (run_target "$t" 86400 "$workdir/corpus-$t" "$workdir/$t.log") &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 20
    if (($(cpu_of "$pid") >= cpu_limit)); then
      kill -INT "$pid"
      break
    fi
  done
  # libFuzzer leaves with 72 when interrupted, which is how the watcher stops it.
  local rc=0
  wait "$pid" || rc=$?
  if ((rc != 0 && rc != 72)); then
    echo "fuzz_$t stopped with a finding, see $workdir/$t.log" >&2
  fi
}
for t in "${targets[@]}"; do long_target "$t" & done
wait
