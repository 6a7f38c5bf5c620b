#!/usr/bin/env bash
# Runs a test program on a private X server (Xvfb) instead of the offscreen platform:
# the page engine draws through OpenGL only on a real display.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "run_on_x: Xvfb is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and reports it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "run_on_x: Xvfb did not start" >&2; cat "$work/xvfb.txt" >&2; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
