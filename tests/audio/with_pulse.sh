#!/usr/bin/env bash
# Runs a command beside a PulseAudio server of its own: a null sink as the default output
# and that sink's monitor as the default input, so that what is played can be recorded
# again. Qt lists no monitor among the inputs: the monitor is given as a source of its own,
# as a line input would be. Makes the test recordings with sox into $NIMBORA_AUDIO_FIXTURES first.
# NIMBORA_TEST_NO_INPUT set: a server without that input.
# Exits 77 (reported as skipped) only where the audio server cannot run at all.
set -euo pipefail
name=audio
for tool in pulseaudio pactl sox; do
    command -v $tool >/dev/null || { echo "$name: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done

fixtures=${NIMBORA_AUDIO_FIXTURES:?the folder for the test recordings}
mkdir -p "$fixtures"
recording() { [ -s "$fixtures/$1" ] || sox -n -r 48000 -c 1 "$fixtures/$1" "${@:2}"; }
# A tone in each format the player must read, for the pitch and speed checks too, and a
# longer one to move about in and to record from.
recording tone440.wav synth 3 sine 440 vol 0.5
recording tone440.flac synth 3 sine 440 vol 0.5
recording tone440.ogg synth 3 sine 440 vol 0.5
recording tone440.mp3 synth 3 sine 440 vol 0.5
recording long.wav synth 30 sine 200 vol 0.3
# sox writes neither Opus nor AAC: GStreamer's own tool makes those.
gst_recording() {
    [ -s "$fixtures/$1" ] || ! command -v gst-launch-1.0 >/dev/null ||
        gst-launch-1.0 -q audiotestsrc freq=440 volume=0.5 samplesperbuffer=480 num-buffers=300 \
            ! audio/x-raw,rate=48000,channels=1 ! audioconvert ! "${@:2}" ! filesink location="$fixtures/$1" >/dev/null
}
gst_recording tone440.opus opusenc ! oggmux
gst_recording tone440.m4a avenc_aac ! mp4mux

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
        kill "$server"
        for _ in $(seq 50); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=nimbora_test rate=48000 channels=2
set-default-sink nimbora_test
$(if [ -z "${NIMBORA_TEST_NO_INPUT:-}" ]; then
    echo "load-module module-remap-source master=nimbora_test.monitor source_name=nimbora_line"
    echo "set-default-source nimbora_line"
fi)
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
PA
mkdir -m 700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
pulseaudio --daemonize=no -n -F "$work/server.pa" --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes --log-target=file:"$work/server.log" &
server=$!
export PULSE_SERVER=unix:$work/native
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "$name: SKIPPED: the PulseAudio server would not start here:" >&2
    cat "$work/server.log" >&2 || true
    exit 77
fi
status=0
"$@" || status=$?
exit $status
