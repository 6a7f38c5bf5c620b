#!/usr/bin/env bash
# Runs a test program on a private X server (Xvfb) instead of the offscreen platform:
# the page engine draws through OpenGL only on a real display.
set -euo pipefail
e2e_name=run_on_x
source "$(dirname "$0")/../support/xvfb_session.sh"
start_xvfb
"$@"
