#!/usr/bin/env bash
# End-to-end run of the real desktop program on a private X server (Xvfb): open the map
# window from the View menu, choose the warm front, draw a stroke with the mouse, then end
# the program through the exit question, saving the document. Passes when the companion
# picture of the saved document holds the stroke's dark red and none of the plotted
# layer's orange. The program runs from a copy beside a private work folder.
set -euo pipefail

nimbora=${1:?usage: e2e_map_stroke.sh path/to/nimbora}
for tool in Xvfb xdotool convert; do
    command -v $tool >/dev/null || { echo "e2e: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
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

# A copy of the program with its data: its work folders DATA and TENKIZU go beside it.
mkdir -p "$work/bin"
cp "$nimbora" "$work/bin/nimbora"
cp -r "$(dirname "$nimbora")/data" "$work/bin/data"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "e2e: Xvfb did not start" >&2; cat "$work/xvfb.txt" >&2; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")

unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

wait_for_window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -le $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$pid" 2>/dev/null || { echo "e2e: nimbora ended early:" >&2; cat "$work/out.txt" >&2; return 1; }
        sleep 0.1
    done
    echo "e2e: no window named $1 after $2 s" >&2
    return 1
}

NIMBORA_SPLASH_MS=200 "$work/bin/nimbora" >"$work/out.txt" 2>&1 &
pid=$!
main=$(wait_for_window '^Nimbora Ver\.2\.1\.1$' 30)
# A known place and size, large enough for the whole map.
xdotool windowmove --sync "$main" 0 0
xdotool windowsize --sync "$main" 1000 800
xdotool windowfocus --sync "$main"
sleep 0.3

# View > 天気図(&T), then Draw > 温暖前線(&W).
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key t
sleep 0.5
xdotool key --clearmodifiers Escape alt+d
sleep 0.3
xdotool key w
sleep 0.3

# A stroke across the middle of the map (the canvas starts below the menu bar).
xdotool mousemove --window "$main" 300 260 mousedown 1
for x in $(seq 310 10 500); do xdotool mousemove --window "$main" "$x" 260; done
xdotool mouseup 1
sleep 0.3

# File > "Nimbora の終了(&X)", Yes to the save question, a file name in the dialog.
question=
for attempt in 1 2 3; do
    xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers Escape alt+f
    sleep 0.3
    xdotool key x
    if question=$(wait_for_window '^ファイルの保存確認$' 5); then break; fi
done
[ -n "$question" ] || { echo "e2e: the exit question did not come" >&2; exit 1; }
xdotool windowfocus --sync "$question"
xdotool key y

dialog=
for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r id; do
        [ "$id" != "$main" ] && [ "$id" != "$question" ] && echo "$id"; done | head -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "e2e: no save dialog" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 5 "$work/saved.nbf"
xdotool key Return

status=
for _ in $(seq 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || { echo "e2e: nimbora did not end after saving" >&2; exit 1; }
pid=
[ "$status" -eq 0 ] || { echo "e2e: nimbora ended with status $status" >&2; cat "$work/out.txt" >&2; exit 1; }

picture=$work/saved.BMP
[ -s "$work/saved.nbf" ] && [ -s "$picture" ] || { echo "e2e: the document or its picture was not saved" >&2; ls -l "$work" >&2; exit 1; }
colours=$(convert "$picture" -format %c histogram:info:-)
red=$(echo "$colours" | grep -i '#800000' | awk -F: '{gsub(/ /, "", $1); print $1}' || true)
orange=$(echo "$colours" | grep -ci '#FF8000' || true)
[ -n "$red" ] && [ "$red" -gt 100 ] || { echo "e2e: no stroke in the companion picture" >&2; echo "$colours" >&2; exit 1; }
[ "$orange" -eq 0 ] || { echo "e2e: the plotted layer reached the companion picture" >&2; exit 1; }
echo "e2e: stroke of $red pixels saved in the companion picture, no plotted symbols"
