#!/usr/bin/env bash
# Regenerates the golden traces of the sample document and of the small document of
# the three weather kinds added later (tests/data/golden/later-weather.nbf), after a
# change to what the plot pass draws has been reviewed. Run from the repository with a
# built nimbora-cli, then review the diff of tests/data/golden/ before committing it:
#   tools/golden-traces.sh [path/to/nimbora-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build/bin/nimbora-cli}"
"$cli" trace data/examples/winter.nbf --data-dir data > tests/data/golden/winter.trace
"$cli" trace data/examples/winter.nbf --data-dir data --erase > tests/data/golden/winter-erase.trace
"$cli" trace tests/data/golden/later-weather.nbf --data-dir data > tests/data/golden/later-weather.trace
