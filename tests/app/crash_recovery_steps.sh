# Shared by the crash-recovery scripts that drive the real program (source it after
# xvfb_session.sh and start_xvfb): a copy of the sample document to work on, the kill, and
# the next start that restores the work.
# Gives: prepare_original SAMPLE, kill_nimbora, restart_and_restore PROGRAM,
# expect_original_untouched; $original (the document worked on), $recovery (the recovery
# document in the program's work folder), $work_picture (the work picture there).

# Copies the sample document with its picture to $original; the copies under
# $work/original.* are what it must still hold at the end.
prepare_original() {
    local sample=$1
    mkdir -p "$work/docs"
    original=$work/docs/original.nbf
    cp "$sample" "$original"
    cp "$(dirname "$sample")/$(basename "$sample" .nbf).BMP" "$work/docs/original.BMP"
    cp "$original" "$work/original.copy"
    cp "$work/docs/original.BMP" "$work/original.BMP.copy"
    recovery=$work/prog/TENKIZU/RECOVERY.nbf
    work_picture=$work/prog/TENKIZU/NBFWORK.JPG
}

# Nothing was written to the original document nor to its picture.
expect_original_untouched() {
    cmp -s "$original" "$work/original.copy" || fail "the original document was written to"
    cmp -s "$work/docs/original.BMP" "$work/original.BMP.copy" || fail "the original picture was written to"
}

# Kills the program as a crash would: no exit question, no clean end.
kill_nimbora() {
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Starts the program again with no document named, answers Yes to the restore question
# and checks that the caption names the original document, which nothing was written to,
# and that the recovery pair stays until the work is saved. Sets $main.
restart_and_restore() {
    local question
    start_nimbora "$1"
    main=$(wait_for_window "$main_title" 30) || fail "no main window after the kill"
    question=$(wait_for_other_window 10 "$main") || fail "the restore question did not come"
    [ -n "${E2E_SHOT:-}" ] && import -window root "${E2E_SHOT%.png}-question.png"
    focus_and_keys "$question" y
    sleep 1
    # The station sheet opens maximised: its caption, in the main window's title, names
    # the original document.
    wait_for_window "（ファイル名：$original）" 10 >/dev/null || fail "the caption does not name $original"
    [ -n "${E2E_SHOT:-}" ] && import -window root "${E2E_SHOT%.png}-restored.png"
    expect_original_untouched
    [ -f "$recovery" ] || fail "restoring removed the recovery pair before anything was saved"
}

# Leaves through the save question, saving elsewhere ($saved, in the work folder): the end
# writes nothing to the original and drops the recovery pair.
exit_saving_elsewhere() {
    local question dialog
    saved=$work/restored.nbf
    question=$(file_menu_command "$main" x) || fail "the exit question did not come"
    focus_and_keys "$question" y
    dialog=$(wait_for_other_window 10 "$main" "$question") || fail "no save dialog"
    type_file_name "$dialog" "$saved" '! kill -0 "$pid" 2>/dev/null' || fail "nimbora did not end after saving"
    wait_for_exit 10
    expect_original_untouched
    [ ! -e "$recovery" ] || fail "a normal end left the recovery pair"
}
