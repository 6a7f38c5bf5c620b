#!/usr/bin/env bash
# The Debian package: built with cpack from the build tree, then its control data, its file
# list and its contents checked: the standard layout under /usr, dependencies on the Qt 6
# libraries, Qt WebEngine and the Japanese font, stripped programs that run from the
# unpacked package.
set -euo pipefail
build=${1:?usage: debian_package.sh BUILD_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
    command -v $tool >/dev/null || { echo "debian-package: $tool is missing (tools/setup-debian.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "debian-package: $*" >&2
    [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/out.txt" 2>&1 || fail "cpack failed"
debs=("$work"/pkg/nimbora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no nimbora_*.deb"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "nimbora_2.1.1-1_${arch}.deb" ] || fail "unexpected package file name $(basename "$deb")"

# --- Control data
dpkg-deb -I "$deb" >"$work/info.txt" || fail "dpkg-deb -I failed"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nimbora ] || fail "Package is $(field Package)"
[ "$(field Version)" = 2.1.1-1 ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6webenginewidgets6 fonts-ipafont-gothic libc6 \
    libqt6multimedia6 libsoundtouch1 gstreamer1.0-plugins-good; do
    [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || fail "Depends lacks $p: $depends"
done
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends lacks the Qt translations"
# Pipes here end in a reader that takes all of its input: with pipefail, a reader that stops
# early (head, grep -q) makes a writer that is still writing fail with SIGPIPE, now and then.
description=$(field Description)
[[ "${description%%$'\n'*}" == *'weather map'* ]] || fail "no short description"

# --- File list: everything under /usr in the standard layout, owned by root
dpkg-deb -c "$deb" >"$work/list.txt" || fail "dpkg-deb -c failed"
paths=$(awk '{print $6}' "$work/list.txt")
for f in ./usr/bin/nimbora ./usr/bin/nimbora-cli ./usr/share/nimbora/JAPANMAP.DAT ./usr/share/nimbora/OBSV_PT2.DAT \
    ./usr/share/nimbora/examples/winter.nbf ./usr/share/nimbora/examples/winter.BMP \
    ./usr/share/applications/nimbora.desktop ./usr/share/mime/packages/nimbora.xml \
    ./usr/share/metainfo/io.github.nimbora.nimbora.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/nimbora.svg \
    ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/nimbora.png \
    ./usr/share/man/man1/nimbora.1.gz ./usr/share/man/man1/nimbora-cli.1.gz ./usr/share/doc/nimbora/copyright \
    ./usr/lib/nimbora/nimbora-webpage.so; do
    grep -qx -- "$f" <<<"$paths" || fail "the package lacks $f"
done
grep -v -e '^\./$' -e '^\./usr/' <<<"$paths" && fail "the package installs outside /usr"
awk '$2 != "root/root" {print; bad=1} END {exit bad}' "$work/list.txt" || fail "files not owned by root"
awk '$6 ~ /^\.\/usr\/bin\/nimbora(-cli)?$/ && $1 != "-rwxr-xr-x" {bad=1} END {exit bad}' "$work/list.txt" ||
    fail "programs are not mode 755"

# Debian's copyright file names the program's licence and the base map's public-domain source.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/nimbora/copyright >"$work/copyright" ||
    fail "the copyright file cannot be read from the package"
grep -q '^License: Expat$' "$work/copyright" && grep -q '^License: public-domain$' "$work/copyright" ||
    fail "the copyright file does not name the licences"

# --- Contents: stripped programs that find their data wherever the package is unpacked
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
for p in bin/nimbora bin/nimbora-cli lib/nimbora/nimbora-webpage.so; do
    [[ "$(file "$work/root/usr/$p")" == *', stripped'* ]] || fail "$p is not stripped"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/nimbora" --version >"$work/out.txt" 2>&1 ||
    fail "the packaged nimbora --version failed"
[ "$(cat "$work/out.txt")" = "Nimbora 2.1.1" ] || fail "the packaged nimbora --version printed something else"
"$work/root/usr/bin/nimbora-cli" check "$work/root/usr/share/nimbora/examples/winter.nbf" >"$work/out.txt" 2>&1 ||
    fail "the packaged nimbora-cli check failed"
[ "$(cat "$work/out.txt")" = OK ] || fail "the packaged nimbora-cli check printed something else"
echo "debian-package: $(basename "$deb") holds the installed layout with its dependencies"
