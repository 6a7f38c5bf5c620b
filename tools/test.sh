#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel 2
# The fuzz targets over their reproducers and seeds, a minute each.
tools/fuzz.sh --brief 60
