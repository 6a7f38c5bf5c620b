# Shared by the scripts that drive the real program on a private X server (source it).
# Gives: $work (a temporary folder, removed at exit), start_xvfb, start_nimbora PROGRAM [ARGS],
# wait_for_window REGEX SECONDS, focus_and_keys WINDOW KEYS..., wait_for_exit SECONDS.
# $pid is the program's process; scripts name themselves in $e2e_name for their messages.

e2e_name=${e2e_name:-e2e}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "$e2e_name: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pid=
xvfb=
e2e_cleanup() {
    # A subshell killed by a signal runs this trap too: only the script itself cleans up.
    [ "$BASHPID" = "$$" ] || return 0
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
    echo "$e2e_name: $*" >&2
    [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2
    [ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT" 2>/dev/null
    exit 1
}

# The server picks a free display itself and reports it when it accepts connections
# (xvfb-run -a guesses a number from lock files, which races with other servers). It does
# not reset when its last client goes: a program started while it resets cannot connect.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.txt" &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.txt" >&2; fail "Xvfb did not start"; }
    export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
    unset QT_QPA_PLATFORM
    export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$work/runtime"
    # The browser's page engine refuses to run as root with its sandbox on; only tests
    # turn it off, and only for themselves.
    if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
}

# The main window's title; a maximised child window adds its caption in brackets.
main_title='^Nimbora Ver\.[0-9.]+( - \[.*\])?$'

# Starts a copy of the program with its data folder (and the browser's page module) in
# $work/prog, so that its work folders ($work/prog/DATA, $work/prog/TENKIZU) belong to this
# run alone.
start_nimbora() {
    local program=$1
    shift
    mkdir -p "$work/prog"
    cp "$program" "$work/prog/"
    if [ -f "$(dirname "$program")/nimbora-webpage.so" ]; then cp "$(dirname "$program")/nimbora-webpage.so" "$work/prog/"; fi
    cp -r "$(dirname "$program")/data" "$work/prog/data"
    NIMBORA_SPLASH_MS=200 "$work/prog/$(basename "$program")" "$@" >"$work/out.txt" 2>&1 &
    pid=$!
}

# Prints the id of the first visible window whose name matches $1, waiting up to $2 seconds.
wait_for_window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -le $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        kill -0 "$pid" 2>/dev/null || { echo "$e2e_name: nimbora ended early" >&2; return 1; }
        sleep 0.1
    done
    echo "$e2e_name: no window named $1 after $2 s" >&2
    return 1
}

# There is no window manager: hand the keyboard to the window, then type.
focus_and_keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
}

# Waits up to $1 seconds for the program to end; fails unless it ends with status 0.
wait_for_exit() {
    local status=
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            break
        fi
        sleep 0.1
    done
    [ -n "$status" ] || fail "nimbora did not end"
    pid=
    [ "$status" -eq 0 ] || fail "nimbora ended with status $status"
}

# Prints the id of a visible window other than the windows given, waiting up to $1 seconds
# (a dialog whose title depends on the translation in use).
wait_for_other_window() {
    local seconds=$1 deadline id
    shift
    deadline=$((SECONDS + seconds))
    while [ $SECONDS -le $deadline ]; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            case " $* " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    echo "$e2e_name: no new window after $seconds s" >&2
    return 1
}

# Opens the File menu of window $1 and presses key $2, retrying while the menu is slow to
# take the keyboard; then waits up to 5 s for a window other than $1 and prints its id.
file_menu_command() {
    local main=$1 key=$2 id
    for _ in 1 2 3; do
        focus_and_keys "$main" Escape alt+f
        sleep 0.3
        xdotool key "$key"
        if id=$(wait_for_other_window 5 "$main" 2>/dev/null); then echo "$id"; return 0; fi
    done
    return 1
}

# Waits up to $2 seconds until window $1 is no longer visible.
wait_for_gone() {
    local deadline=$((SECONDS + $2))
    while [ $SECONDS -le $deadline ]; do
        # grep reads all: with pipefail, grep -q stopping early could fail xdotool with
        # SIGPIPE and make a window that is still there look gone.
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -x "$1" >/dev/null || return 0
        sleep 0.1
    done
    echo "$e2e_name: window $1 still open after $2 s" >&2
    return 1
}

# Types path $2 into the name box of file dialog $1 (where the dialog puts the keyboard) and
# presses Return until command $3 succeeds (up to 3 times, 3 s each): the box completes names
# as they are typed, and a Return may only close the completion list.
type_file_name() {
    xdotool windowfocus --sync "$1"
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 40 "$2"
    for _ in 1 2 3; do
        sleep 0.3
        xdotool key Return
        for _ in $(seq 30); do
            eval "$3" && return 0
            sleep 0.1
        done
    done
    return 1
}
