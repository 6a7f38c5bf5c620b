#!/usr/bin/env bash
# The real program, driven with the keyboard as a user does: File > Open of the sample
# document, File > Save As under a new name, exit. The saved pair must be byte for byte
# what `nimbora-cli copy` writes under the same name.
set -euo pipefail
nimbora=${1:?usage: e2e_file_commands.sh nimbora nimbora-cli sample.nbf}
cli=${2:?}
sample=${3:?}
e2e_name=e2e-files
source "$(dirname "$0")/../support/xvfb_session.sh"

start_xvfb
mkdir -p "$work/out"
cp "$sample" "$work/sample.nbf"
cp "${sample%.*}.BMP" "$work/sample.BMP"
start_nimbora "$nimbora"
main=$(wait_for_window "$main_title" 30) || fail "no main window"

# Open right after start-up asks the save question first.
question=$(file_menu_command "$main" o) || fail "the save question did not come before Open"
focus_and_keys "$question" n
dialog=$(wait_for_other_window 10 "$main") || fail "no open dialog"
# The opened document's drawing becomes the work picture.
type_file_name "$dialog" "$work/sample.nbf" 'cmp -s "$work/prog/TENKIZU/NBFWORK.JPG" "$work/sample.BMP"' ||
    fail "the document was not opened"

dialog=$(file_menu_command "$main" a) || fail "no Save As dialog"
type_file_name "$dialog" "$work/out/copy.nbf" '[ -f "$work/out/copy.BMP" ]' || fail "Save As wrote nothing"

question=$(file_menu_command "$main" x) || fail "no exit question"
focus_and_keys "$question" n
wait_for_exit 10

mv "$work/out/copy.nbf" "$work/gui.nbf"
mv "$work/out/copy.BMP" "$work/gui.BMP"
"$cli" copy "$work/sample.nbf" "$work/out/copy.nbf"
cmp "$work/gui.nbf" "$work/out/copy.nbf" || fail "the saved document differs from nimbora-cli copy"
cmp "$work/gui.BMP" "$work/out/copy.BMP" || fail "the saved picture differs from nimbora-cli copy"
echo "$e2e_name: Open and Save As through the menus wrote what nimbora-cli copy writes"
