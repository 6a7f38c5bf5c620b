#!/usr/bin/env bash
# Smoke test of the real desktop program on a private X server (Xvfb).
# Starts nimbora with a shortened splash, waits for the main window, then ends it the
# way a user does: File > "Nimbora の終了(&X)" from the keyboard and "No" to the save
# question, both typed with xdotool. Passes when the program ends by itself with
# status 0 and has stored its placement.
set -euo pipefail

nimbora=${1:?usage: smoke_nimbora.sh path/to/nimbora}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "smoke: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pid=
xvfb=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and reports it when it accepts connections
# (xvfb-run -a guesses a number from lock files, which races with other servers).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "smoke: Xvfb did not start" >&2; cat "$work/xvfb.txt" >&2; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")

unset QT_QPA_PLATFORM
# The browser window opens at start-up; its engine will not start as root with the
# sandbox on. The test switches the sandbox off for itself, never the program.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# Prints the id of the first visible window whose name matches $1, waiting up to $2 seconds.
wait_for_window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -le $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$pid" 2>/dev/null || { echo "smoke: nimbora ended early:" >&2; cat "$work/out.txt" >&2; return 1; }
        sleep 0.1
    done
    echo "smoke: no window named $1 after $2 s" >&2
    return 1
}

NIMBORA_SPLASH_MS=200 "$nimbora" >"$work/out.txt" 2>&1 &
pid=$!

# The browser opens maximised inside the main window, whose title then names it too.
main=$(wait_for_window '^Nimbora Ver\.2\.1\.1( - \[.*\])?$' 30)
echo "smoke: main window $main is up"

# There is no window manager: hand the keyboard to the window, then use the menu.
question=
for attempt in 1 2 3; do
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers Escape alt+f
    sleep 0.3
    xdotool key x
    if question=$(wait_for_window '^ファイルの保存確認$' 5); then break; fi
done
[ -n "$question" ] || { echo "smoke: the exit question did not come" >&2; exit 1; }
echo "smoke: exit question $question is up"

xdotool windowfocus --sync "$question"
xdotool key n

status=
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || { echo "smoke: nimbora did not end after No" >&2; exit 1; }
pid=
[ "$status" -eq 0 ] || { echo "smoke: nimbora ended with status $status" >&2; cat "$work/out.txt" >&2; exit 1; }

settings=$work/config/Nimbora/Nimbora.conf
grep -q '^MainWidth=' "$settings" || { echo "smoke: no placement stored in $settings" >&2; exit 1; }
echo "smoke: closed through the exit question, placement stored"
