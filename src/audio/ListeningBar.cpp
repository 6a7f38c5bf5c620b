/*
 * Builds the bottom toolbar of playback and recording controls and turns clicks, drags and choices
 * into signals, while the Show methods let the owner mirror the player's state on the widgets
 * without those updates coming back as new requests. The player controls and the recording
 * readouts are kept as two lists of toolbar actions, so each group is shown or hidden as a whole,
 * and the note stays outside both. No control takes the focus, so keys stay with the sheet.
 */
#include "audio/ListeningBar.h"

#include "audio/PlaybackSpeed.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {
// Makes a named tool button with its caption and tooltip, owned by parent.
QToolButton *Button(const QString &name, const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    // The keys stay with the sheet: a click does not take the focus from it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

ListeningBar::ListeningBar(QWidget *parent)
    : QToolBar(parent), m_play(Button(QStringLiteral("audioPlay"), QStringLiteral("▶"),
                                      QStringLiteral("再生／一時停止 (F9)"), this)),
      m_back(Button(QStringLiteral("audioBack"), QStringLiteral("◀◀ 5 秒"), QStringLiteral("5 秒戻る (F7)"), this)),
      m_forward(
          Button(QStringLiteral("audioForward"), QStringLiteral("5 秒 ▶▶"), QStringLiteral("5 秒進む (F8)"), this)),
      m_position(new QSlider(Qt::Horizontal, this)), m_time(new QLabel(this)), m_speed(new QComboBox(this)),
      m_volume(new QSlider(Qt::Horizontal, this)), m_recordTime(new QLabel(this)), m_level(new QProgressBar(this)),
      m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("audioBar"));
    setWindowTitle(QStringLiteral("音声"));
    setMovable(false);
    setFloatable(false);
    setFocusPolicy(Qt::NoFocus);

    m_position->setObjectName(QStringLiteral("audioPosition"));
    m_position->setFocusPolicy(Qt::NoFocus);
    m_position->setMinimumWidth(240);
    // An empty range until the first ShowPosition supplies the duration, so the handle cannot be
    // moved before then.
    m_position->setRange(0, 0);
    m_time->setObjectName(QStringLiteral("audioTime"));
    m_speed->setObjectName(QStringLiteral("audioSpeed"));
    m_speed->setFocusPolicy(Qt::NoFocus);
    m_speed->setToolTip(QStringLiteral("速度"));
    // Each item carries its percent as item data: ShowSpeed finds the item by that data and the
    // activated handler reads it back, so the caption plays no part in matching.
    for (const int step : PlaybackSpeed::kSteps)
        m_speed->addItem(PlaybackSpeed::Caption(step), step);
    m_volume->setObjectName(QStringLiteral("audioVolume"));
    m_volume->setFocusPolicy(Qt::NoFocus);
    m_volume->setRange(0, 100);
    m_volume->setMaximumWidth(90);
    m_volume->setToolTip(QStringLiteral("音量"));
    m_recordTime->setObjectName(QStringLiteral("audioRecordTime"));
    m_level->setObjectName(QStringLiteral("audioLevel"));
    m_level->setRange(0, 100);
    m_level->setTextVisible(false);
    m_level->setMaximumWidth(120);
    m_level->setMaximumHeight(12);
    m_note->setObjectName(QStringLiteral("audioNote"));

    // addWidget returns the action that holds each widget, and hiding that action hides the
    // widget. The separator is in the list so that it disappears with the player group.
    m_playerActions = {addWidget(m_play),     addWidget(m_back),
                       addWidget(m_forward),  addWidget(m_position),
                       addWidget(m_time),     addSeparator(),
                       addWidget(m_speed),    addWidget(new QLabel(QStringLiteral(" 音量"), this)),
                       addWidget(m_volume)};
    m_recorderActions = {addSeparator(), addWidget(new QLabel(QStringLiteral("● 録音中 "), this)),
                         addWidget(m_recordTime), addWidget(m_level)};
    // Kept out of both lists, so a note shows whichever groups are hidden.
    addWidget(m_note);

    connect(m_play, &QToolButton::clicked, this, &ListeningBar::playClicked);
    connect(m_back, &QToolButton::clicked, this, &ListeningBar::backClicked);
    connect(m_forward, &QToolButton::clicked, this, &ListeningBar::forwardClicked);
    // A drag sends one seek when the handle is let go, not one for each move.
    connect(m_position, &QSlider::sliderReleased, this, [this] { emit seekRequested(m_position->value()); });
    // When actionTriggered fires, the slider has not yet taken its new value, so the value is read
    // one event-loop turn later.
    connect(m_position, &QSlider::actionTriggered, this, [this](int action) {
        // A click on the groove or a wheel step; a drag seeks when released.
        if (action != QAbstractSlider::SliderMove)
            QTimer::singleShot(0, this, [this] { emit seekRequested(m_position->value()); });
    });
    // activated comes only from the user's choice, not from setCurrentIndex in ShowSpeed, so
    // showing a speed never sends speedChosen.
    connect(m_speed, &QComboBox::activated, this,
            [this](int index) { emit speedChosen(m_speed->itemData(index).toInt()); });
    connect(m_volume, &QSlider::valueChanged, this, &ListeningBar::volumeChosen);
    // Starting state: normal speed, full volume, "00:00 / 00:00" and the recorder group hidden.
    ShowSpeed(PlaybackSpeed::kNormal);
    ShowVolume(100);
    ShowPosition(0, 0);
    ShowRecorder(false);
}

// Truncates to whole seconds. For example, 65,999 ms gives 65 s, shown as "01:05", and 3,725,400
// ms gives 3725 s, shown as "1:02:05".
QString ListeningBar::TimeText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ListeningBar::ShowPlaying(bool playing)
{
    m_play->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
}

void ListeningBar::ShowPosition(qint64 ms, qint64 durationMs)
{
    // While the user holds the handle, range and value are left alone so that periodic updates do
    // not pull it away, but the time text still follows playback.
    if (!m_position->isSliderDown()) {
        m_position->setRange(0, static_cast<int>(durationMs));
        m_position->setValue(static_cast<int>(ms));
    }
    m_time->setText(QStringLiteral(" %1 / %2 ").arg(TimeText(ms), TimeText(durationMs)));
}

void ListeningBar::ShowSpeed(int percent)
{
    // Nearest maps any stored percent to an offered step, for example 73 to 70. If findData still
    // finds no item, the shown choice stays as it was.
    const int index = m_speed->findData(PlaybackSpeed::Nearest(percent));
    if (index >= 0)
        m_speed->setCurrentIndex(index);
}

void ListeningBar::ShowVolume(int percent)
{
    // Without the blocker, valueChanged would send volumeChosen back for a value that came from
    // the player.
    const QSignalBlocker block(m_volume);
    m_volume->setValue(percent);
}

void ListeningBar::ShowPlayer(bool shown)
{
    for (QAction *action : m_playerActions)
        action->setVisible(shown);
}

void ListeningBar::ShowRecorder(bool shown)
{
    for (QAction *action : m_recorderActions)
        action->setVisible(shown);
}

void ListeningBar::ShowRecording(qint64 elapsedMs, double level)
{
    m_recordTime->setText(TimeText(elapsedMs) + QLatin1Char(' '));
    // Clamped to 0..1 and then scaled: 0.456 shows 46, and 1.3 shows 100.
    m_level->setValue(static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * 100)));
}

void ListeningBar::ShowNote(const QString &text)
{
    m_note->setText(QLatin1Char(' ') + text);
    // The label is the timer's context, so the timer is dropped with it. The label is cleared only
    // if it still shows this note, so a newer note is not cut short by an older timer.
    QTimer::singleShot(4000, m_note, [this, text] {
        if (m_note->text() == QLatin1Char(' ') + text)
            m_note->clear();
    });
}
