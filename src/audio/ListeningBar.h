#pragma once

#include <QToolBar>

class QComboBox;
class QLabel;
class QProgressBar;
class QSlider;
class QToolButton;

// The thin bar at the bottom of the main window while a recording is open or being
// made: play/pause, back and forward, the position as a slider with minutes and
// seconds, the speed and the volume; while recording, the elapsed time and the level.
// It only shows and reports; ListeningAid carries out what it asks.
class ListeningBar : public QToolBar
{
    Q_OBJECT
public:
    explicit ListeningBar(QWidget *parent = nullptr);

    void ShowPlaying(bool playing);
    void ShowPosition(qint64 ms, qint64 durationMs);
    void ShowSpeed(int percent);
    void ShowVolume(int percent);
    void ShowPlayer(bool shown);
    // Recording: the elapsed time and the peak level (0 to 1); ShowRecorder(false) hides both.
    void ShowRecorder(bool shown);
    void ShowRecording(qint64 elapsedMs, double level);
    // A short note beside the controls (a missing mark); cleared after a few seconds.
    void ShowNote(const QString &text);

    // "mm:ss" (or "h:mm:ss" from an hour on).
    static QString TimeText(qint64 ms);

signals:
    void playClicked();
    void backClicked();
    void forwardClicked();
    void seekRequested(qint64 ms);
    void speedChosen(int percent);
    void volumeChosen(int percent);

private:
    QToolButton *m_play;
    QToolButton *m_back;
    QToolButton *m_forward;
    QSlider *m_position;
    QLabel *m_time;
    QComboBox *m_speed;
    QSlider *m_volume;
    QLabel *m_recordTime;
    QProgressBar *m_level;
    QLabel *m_note;
    QList<QAction *> m_playerActions;
    QList<QAction *> m_recorderActions;
};
