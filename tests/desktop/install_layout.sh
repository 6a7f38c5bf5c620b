#!/usr/bin/env bash
# The installed layout. Installs the build into a temporary prefix and checks:
# - the files of the standard layout, the whole build data folder among them, the icon sizes,
#   the man pages;
# - the desktop entry, the file type and the AppStream metadata with the Debian tools, and
#   that they name each other (file type, icon, program);
# - the installed nimbora-cli finds the installed data;
# - the installed nimbora answers --version and --help without a display;
# - on a private X server, the installed nimbora opens the document named on its command
#   line, keeps its work folders in the per-user data folder, carries its exact title, the
#   X11 class of its desktop entry and its icon.
set -euo pipefail
build=${1:?usage: install_layout.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?}
e2e_name=desktop-install
source "$source_dir/tests/support/xvfb_session.sh"
for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database xmllint xprop groff; do
    command -v $tool >/dev/null || fail "$tool is missing (tools/setup-debian.sh installs it)"
done

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/out.txt" 2>&1 || fail "cmake --install failed"
share=$prefix/share

# --- Layout
for f in bin/nimbora bin/nimbora-cli; do
    [ -x "$prefix/$f" ] || fail "not installed as a program: $f"
done
for f in nimbora/JAPANMAP.DAT nimbora/OBSV_PT2.DAT nimbora/examples/winter.nbf nimbora/examples/winter.BMP \
    applications/nimbora.desktop mime/packages/nimbora.xml metainfo/io.github.nimbora.nimbora.metainfo.xml \
    icons/hicolor/scalable/apps/nimbora.svg; do
    [ -f "$share/$f" ] || fail "not installed: share/$f"
done
[ ! -e "$prefix/bin/data" ] || fail "a data folder beside the installed programs hides share/nimbora"
# The browser's page module, in the library folder (the program loads it when a web page opens).
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -f "$prefix/${libdir:-lib}/nimbora/nimbora-webpage.so" ] || fail "not installed: ${libdir:-lib}/nimbora/nimbora-webpage.so"
[ ! -e "$prefix/bin/nimbora-webpage.so" ] || fail "the page module is installed beside the programs"
# Whatever the build tree's data folder holds (generated or committed) is installed as it is.
(cd "$build/bin/data" && find . -type f) >"$work/datafiles"
[ -s "$work/datafiles" ] || fail "the build data folder is empty"
while read -r f; do
    cmp -s "$build/bin/data/$f" "$share/nimbora/$f" || fail "share/nimbora/$f differs from the build data folder"
done <"$work/datafiles"

png_size() { # prints "WIDTHxHEIGHT" of PNG $1, or nothing when it is not a PNG
    local sig
    sig=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$sig" = 89504e470d0a1a0a ] || return 0
    od -An -tu1 -j16 -N8 "$1" | {
        read -r a b c d e f g h
        echo "$(((a << 24) | (b << 16) | (c << 8) | d))x$(((e << 24) | (f << 16) | (g << 8) | h))"
    }
}
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/nimbora.png
    [ -f "$png" ] || fail "no ${size}px icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "the ${size}px icon is $(png_size "$png")"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/nimbora.svg" || fail "the scalable icon is not well-formed"
for page in nimbora nimbora-cli; do
    man=$share/man/man1/$page.1.gz
    [ -f "$man" ] || fail "no man page for $page"
    zcat "$man" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z >"$work/out.txt" 2>&1 || fail "groff failed on $page.1"
    [ -s "$work/out.txt" ] && fail "groff warns about $page.1"
    # The NAME line, as roff writes it: "nimbora\-cli \- ..."
    # awk reads to the end: a reader that stops early fails zcat with SIGPIPE under pipefail.
    name=$(zcat "$man" | awk '/^\.SH NAME/ && !done { getline; print; done = 1 }')
    [[ "$name" == "${page//-/\\-} \\- "* ]] || fail "$page.1 is named $name"
done

# --- Desktop entry, file type, metadata
desktop=$share/applications/nimbora.desktop
desktop-file-validate "$desktop" >"$work/out.txt" 2>&1 || fail "desktop-file-validate failed"
# Hints (several main categories: Education and Science) are allowed; errors and warnings not.
! grep -E 'error|warning' "$work/out.txt" || fail "desktop-file-validate complained"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "nimbora %f" ] || fail "Exec is $(key Exec)"
[ -x "$prefix/bin/$(key TryExec)" ] || fail "TryExec names no installed program"
[ "$(key Icon)" = nimbora ] || fail "Icon is $(key Icon)"
[ "$(key Name)" = Nimbora ] || fail "Name is $(key Name)"
[ -n "$(key 'Comment\[ja\]')" ] && [ -n "$(key 'GenericName\[ja\]')" ] || fail "no Japanese comment or generic name"
[[ ";$(key Categories)" == *";Education;"* && ";$(key Categories)" == *";Science;"* ]] || fail "Categories is $(key Categories)"

xmllint --noout "$share/mime/packages/nimbora.xml" || fail "the file type is not well-formed XML"
mimetype=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$share/mime/packages/nimbora.xml")
[ "$mimetype" = application/x-nimbora ] || fail "the file type is $mimetype"
[ "$(key MimeType)" = "$mimetype;" ] || fail "the desktop entry's MimeType is $(key MimeType), not $mimetype"
# Told about the prefix, it only speaks up about faults in the file type.
XDG_DATA_DIRS=$share:/usr/share update-mime-database "$share/mime" >"$work/out.txt" 2>&1 || fail "update-mime-database failed"
[ -s "$work/out.txt" ] && fail "update-mime-database complained"
grep -qx "[0-9]*:$mimetype:\*\.nbf" "$share/mime/globs2" || fail "no glob *.nbf for $mimetype"
[ -f "$share/mime/${mimetype}.xml" ] || fail "update-mime-database did not register $mimetype"
update-desktop-database "$share/applications" >"$work/out.txt" 2>&1 || fail "update-desktop-database failed"
grep -qx "$mimetype=nimbora.desktop;" "$share/applications/mimeinfo.cache" ||
    fail "nimbora.desktop is not the handler of $mimetype"

appstreamcli validate --no-net --pedantic "$share/metainfo/io.github.nimbora.nimbora.metainfo.xml" \
    >"$work/out.txt" 2>&1 || fail "appstreamcli validate failed"
# The metadata and the desktop entry together, as a software centre reads them.
appstreamcli validate-tree --no-net "$prefix" >"$work/out.txt" 2>&1 || fail "appstreamcli validate-tree failed"
metainfo=$share/metainfo/io.github.nimbora.nimbora.metainfo.xml
[ "$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$metainfo")" = nimbora.desktop ] ||
    fail "the metadata does not launch nimbora.desktop"
[ "$(xmllint --xpath 'string(//provides/mediatype)' "$metainfo")" = "$mimetype" ] ||
    fail "the metadata does not provide $mimetype"
[ "$(xmllint --xpath 'string(//project_license)' "$metainfo")" = MIT ] || fail "the metadata names no MIT licence"
[ "$(xmllint --xpath 'string(//metadata_license)' "$metainfo")" = CC0-1.0 ] || fail "the metadata's own licence is not CC0-1.0"
grep -q '^License: Expat$' "$share/doc/nimbora/copyright" || fail "no copyright file naming the program's licence"

# --- The installed command-line tool finds the installed data
sample=$share/nimbora/examples/winter.nbf
"$prefix/bin/nimbora-cli" check "$sample" >"$work/out.txt" 2>&1 || fail "installed nimbora-cli check failed"
[ "$(cat "$work/out.txt")" = OK ] || fail "installed nimbora-cli check printed something else"
"$prefix/bin/nimbora-cli" render "$sample" -o "$work/installed.png" >"$work/out.txt" 2>&1 ||
    fail "installed nimbora-cli render failed"
"$build/bin/nimbora-cli" render "$sample" -o "$work/built.png" >"$work/out.txt" 2>&1 || fail "nimbora-cli render failed"
cmp -s "$work/installed.png" "$work/built.png" || fail "the installed program draws another map than the built one"

# --- --version and --help need no display
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${nodisplay[@]}" "$prefix/bin/nimbora" --version >"$work/out.txt" 2>&1 || fail "nimbora --version failed"
[ "$(cat "$work/out.txt")" = "Nimbora 2.1.1" ] || fail "nimbora --version printed something else"
"${nodisplay[@]}" "$prefix/bin/nimbora" -v >"$work/out.txt" 2>&1 || fail "nimbora -v failed"
[ "$(cat "$work/out.txt")" = "Nimbora 2.1.1" ] || fail "nimbora -v printed something else"
"${nodisplay[@]}" "$prefix/bin/nimbora" --help >"$work/out.txt" 2>&1 || fail "nimbora --help failed"
grep -q '^Usage: .*nimbora \[options\] \[document\]$' "$work/out.txt" || fail "nimbora --help has no usage line"
grep -q -- '--version' "$work/out.txt" && grep -q '^  document ' "$work/out.txt" || fail "nimbora --help is incomplete"

# --- The installed desktop program on a private X server
start_xvfb
# The browser engine refuses its sandbox to root; only this test run goes without it.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
NIMBORA_SPLASH_MS=200 "$prefix/bin/nimbora" "$sample" >"$work/out.txt" 2>&1 &
pid=$!
main=$(wait_for_window "$main_title" 30) || fail "no main window"
# The window's own title in the name the desktop shows too (an explicit application display
# name would add " — Nimbora" to it there). The opened document's sheet is maximised, so
# its caption follows in brackets.
xprop -id "$main" _NET_WM_NAME >"$work/name.txt" 2>&1 || fail "xprop failed"
grep -Eq '^_NET_WM_NAME\(UTF8_STRING\) = "Nimbora Ver\.2\.1\.1( - \[[^]]*\])?"$' "$work/name.txt" ||
    fail "the main window is called $(cat "$work/name.txt")"
# The document opens: its drawing becomes the work picture, kept in the per-user data folder
# although the prefix is writable.
userwork=$XDG_DATA_HOME/Nimbora/Nimbora
for _ in $(seq 100); do
    cmp -s "$userwork/TENKIZU/NBFWORK.JPG" "$share/nimbora/examples/winter.BMP" && break
    sleep 0.1
done
cmp -s "$userwork/TENKIZU/NBFWORK.JPG" "$share/nimbora/examples/winter.BMP" ||
    fail "the document named on the command line did not open into $userwork"
[ -d "$userwork/DATA" ] || fail "no DATA folder in $userwork"
[ ! -e "$prefix/bin/TENKIZU" ] && [ ! -e "$prefix/bin/DATA" ] || fail "work folders were made beside the installed program"
# The task switcher finds the desktop entry by the X11 class, and shows the window's icon.
xdotool search --class '^Nimbora$' | grep -x "$main" >/dev/null || fail "the main window's X11 class is not Nimbora"
xdotool search --classname '^nimbora$' | grep -x "$main" >/dev/null || fail "the main window's X11 instance is not nimbora"
xprop -id "$main" _NET_WM_ICON >"$work/icon.txt" 2>&1 || fail "xprop failed"
grep -q '_NET_WM_ICON(CARDINAL) = ' "$work/icon.txt" || fail "the main window has no icon"
# The installed program finds its page module: a web page typed into the browser opens in the
# page engine, which is not loaded before.
grep -q libQt6WebEngineCore /proc/"$pid"/maps && fail "the page engine is loaded before a web page is opened"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape alt+v
sleep 0.3
xdotool key w
sleep 0.5
xdotool key --clearmodifiers alt+a ctrl+a
xdotool type --delay 10 "data:text/html,<title>engine page</title>"
xdotool key Return
for _ in $(seq 100); do
    grep -q libQt6WebEngineCore /proc/"$pid"/maps && xdotool search --name ' - \[engine page\]$' >/dev/null && break
    sleep 0.1
done
grep -q libQt6WebEngineCore /proc/"$pid"/maps || fail "the installed program did not load its page module"
xdotool search --name ' - \[engine page\]$' >/dev/null || fail "the installed program's browser did not show the page"
echo "$e2e_name: installed layout, desktop files and installed programs are sound"
