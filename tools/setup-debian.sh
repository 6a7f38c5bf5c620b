#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Nimbora.
# Idempotent: only packages that are missing are installed. Works as root or through sudo.
set -euo pipefail
# cups and printer-driver-cups-pdf: the print test runs its own scheduler with a virtual
# PDF printer (tests/app/cups_print.sh); poppler-utils reads the PDFs back. libcups2-dev:
# the program asks CUPS why a job was refused. libqhull-dev: the Delaunay triangulation of
# the analysis assistant's map check. qt6-multimedia-dev, libsoundtouch-dev and the
# GStreamer plugins: the listening aid plays MP3, AAC/M4A, Ogg Vorbis and Opus, FLAC and WAV,
# slows speech without changing its pitch and records Ogg Opus; its tests run their own
# PulseAudio server and make their recordings with sox and gst-launch-1.0.

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-webengine-dev
  libbenchmark-dev
  libqhull-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  cups printer-driver-cups-pdf libcups2-dev
  xvfb xauth x11-apps xdotool imagemagick poppler-utils
  qt6-translations-l10n
  desktop-file-utils appstream shared-mime-info libxml2-utils x11-utils
  dpkg-dev file groff-base
  clang libclang-rt-14-dev
  qt6-multimedia-dev libsoundtouch-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio
  pulseaudio pulseaudio-utils sox libsox-fmt-all gstreamer1.0-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
