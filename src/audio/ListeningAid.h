#pragma once

#include "audio/PlaybackEngine.h"
#include "audio/TimeMarks.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

struct AppContext;
class BulletinRecorder;
class ListeningBar;
class QAction;
class QMainWindow;
class SheetGrid;

// The listening aid of the 音声 menu: plays a recording of the bulletin beside the sheets
// (PlaybackEngine) with the bar at the bottom of the main window (ListeningBar), answers
// its function keys in every window, records the bulletin (BulletinRecorder), and
// remembers when each sheet row was confirmed (TimeMarks) to play it again from there.
// Owned by the main window.
class ListeningAid : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kSkipMs = 5000;       // 5 秒戻る, 5 秒進む
    static constexpr qint64 kBeforeMarkMs = 3000; // a row's moment is played from this much before

    ListeningAid(AppContext &ctx, QMainWindow &window, const QString &marksFolder = TimeMarks::DefaultFolder());
    ~ListeningAid() override;

    // What main() puts in AppContext::AttachListeningAid.
    static void Attach(AppContext &ctx, QMainWindow &window);

    // 録音を開く: the file dialog, then Open.
    void AskAndOpen();
    // Opens path in the player; a file that cannot be played is said in a message and
    // leaves the player as it was. Returns whether the file is being opened.
    bool Open(const QString &path);
    void Close();
    // F6: plays from kBeforeMarkMs before the moment the focused sheet row was confirmed.
    void ReplayRow();
    void SetSpeed(int percent);

    void StartRecording();
    void StopRecording();

    PlaybackEngine &Player() { return m_player; }
    TimeMarks &Marks() { return m_marks; }
    ListeningBar *Bar() const { return m_bar; }
    BulletinRecorder *Recorder() const { return m_recorder; }

    // The pause rewind of the settings (Audio/PauseRewindSeconds), 2 s unless set.
    static qint64 StoredPauseRewindMs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *Action(const QString &name) const;
    void ConnectMenu();
    void ShowState();
    void ShowError(const QString &text);
    void OnLoaded(const QString &warning);
    void OnRowConfirmed();
    static QString SheetKey(const SheetGrid &grid);
    void SaveMarks();
    void OnRecordingFinished(const QString &path, const QString &error);

    AppContext &m_ctx;
    QMainWindow &m_window;
    PlaybackEngine m_player;
    TimeMarks m_marks;
    QTimer m_marksTimer; // writes the marks a moment after the last change, not at every Enter
    ListeningBar *m_bar;
    BulletinRecorder *m_recorder = nullptr;
    QHash<QString, QAction *> m_actions;
};
