#include "audio/ListeningAid.h"

#include "audio/AudioTexts.h"
#include "audio/BulletinRecorder.h"
#include "audio/ListeningBar.h"
#include "audio/ListeningKeys.h"
#include "audio/PlaybackSpeed.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/Prompts.h"
#include "sheets/EntrySheet.h"
#include "sheets/SheetGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>

namespace {
const QString kPauseRewindKey = QStringLiteral("Audio/PauseRewindSeconds");
const QString kSpeedKey = QStringLiteral("Audio/Speed");
const QString kVolumeKey = QStringLiteral("Audio/Volume");
} // namespace

ListeningAid::ListeningAid(AppContext &ctx, QMainWindow &window, const QString &marksFolder)
    : QObject(&window), m_ctx(ctx), m_window(window), m_marks(marksFolder), m_bar(new ListeningBar(&window))
{
    setObjectName(QStringLiteral("listeningAid"));
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->objectName().startsWith(QLatin1String("mnuAudio")))
            m_actions.insert(action->objectName(), action);
    }
    window.addToolBar(Qt::BottomToolBarArea, m_bar);
    m_bar->hide();

    QSettings settings;
    m_player.SetPauseRewindMs(StoredPauseRewindMs());
    m_player.SetSpeed(PlaybackSpeed::Nearest(settings.value(kSpeedKey, PlaybackSpeed::kNormal).toInt()));
    m_player.SetVolume(settings.value(kVolumeKey, 100).toInt());
    m_bar->ShowSpeed(m_player.Speed());
    m_bar->ShowVolume(m_player.Volume());

    m_marksTimer.setSingleShot(true);
    m_marksTimer.setInterval(2000);
    connect(&m_marksTimer, &QTimer::timeout, this, &ListeningAid::SaveMarks);

    connect(&m_player, &PlaybackEngine::playingChanged, m_bar, &ListeningBar::ShowPlaying);
    connect(&m_player, &PlaybackEngine::positionChanged, this,
            [this](qint64 ms) { m_bar->ShowPosition(ms, m_player.Duration()); });
    connect(&m_player, &PlaybackEngine::durationChanged, this,
            [this](qint64 ms) { m_bar->ShowPosition(m_player.Position(), ms); });
    connect(&m_player, &PlaybackEngine::loaded, this, &ListeningAid::OnLoaded);
    connect(&m_player, &PlaybackEngine::failed, this, [this](const QString &message) {
        ShowState();
        ShowError(message);
    });
    connect(m_bar, &ListeningBar::playClicked, &m_player, &PlaybackEngine::TogglePlay);
    connect(m_bar, &ListeningBar::backClicked, this, [this] { m_player.Skip(-kSkipMs); });
    connect(m_bar, &ListeningBar::forwardClicked, this, [this] { m_player.Skip(kSkipMs); });
    connect(m_bar, &ListeningBar::seekRequested, &m_player, &PlaybackEngine::Seek);
    connect(m_bar, &ListeningBar::speedChosen, this, &ListeningAid::SetSpeed);
    connect(m_bar, &ListeningBar::volumeChosen, this, [this](int percent) {
        m_player.SetVolume(percent);
        QSettings().setValue(kVolumeKey, percent);
    });
    ConnectMenu();
    ShowState();
    // Enter in a sheet's grid marks the row; the event filter sees it before the sheet does.
    qApp->installEventFilter(this);
}

ListeningAid::~ListeningAid()
{
    qApp->removeEventFilter(this);
    SaveMarks();
}

void ListeningAid::Attach(AppContext &ctx, QMainWindow &window)
{
    new ListeningAid(ctx, window); // owned by the window
}

qint64 ListeningAid::StoredPauseRewindMs()
{
    bool ok = false;
    const double seconds = QSettings().value(kPauseRewindKey, 2).toDouble(&ok);
    return ok && seconds >= 0 ? static_cast<qint64>(seconds * 1000) : PlaybackEngine::kDefaultPauseRewindMs;
}

QAction *ListeningAid::Action(const QString &name) const
{
    return m_actions.value(name);
}

void ListeningAid::ConnectMenu()
{
    // Application-wide keys: they work in every window, and a sheet never sees them.
    for (const ListeningKeys::Key &key : ListeningKeys::kKeys) {
        if (QAction *action = Action(QString::fromUtf16(key.item))) {
            action->setShortcut(key.key);
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
    const auto on = [this](const char16_t *name, auto slot) {
        if (QAction *action = Action(QString::fromUtf16(name)))
            connect(action, &QAction::triggered, this, slot);
    };
    on(u"mnuAudioOpen", [this] { AskAndOpen(); });
    on(u"mnuAudioPlay", [this] { m_player.TogglePlay(); });
    on(u"mnuAudioBack", [this] { m_player.Skip(-kSkipMs); });
    on(u"mnuAudioForward", [this] { m_player.Skip(kSkipMs); });
    on(u"mnuAudioReplayRow", [this] { ReplayRow(); });
    on(u"mnuAudioClose", [this] { Close(); });
    on(u"mnuAudioRecord", [this] { StartRecording(); });
    on(u"mnuAudioRecordStop", [this] { StopRecording(); });
    for (const int step : PlaybackSpeed::kSteps) {
        if (QAction *action = Action(PlaybackSpeed::ItemName(step)))
            connect(action, &QAction::triggered, this, [this, step] { SetSpeed(step); });
    }
}

void ListeningAid::ShowState()
{
    const bool open = m_player.IsOpen();
    const bool recording = m_recorder != nullptr;
    m_ctx.menus->RecordingOpened(open);
    m_ctx.menus->RecorderRunning(recording);
    for (const int step : PlaybackSpeed::kSteps)
        m_ctx.menus->SetChecked(PlaybackSpeed::ItemName(step), step == m_player.Speed());
    m_bar->ShowPlayer(open);
    m_bar->ShowRecorder(recording);
    m_bar->ShowPlaying(m_player.IsPlaying());
    m_bar->ShowPosition(m_player.Position(), m_player.Duration());
    m_bar->setVisible(open || recording);
}

void ListeningAid::ShowError(const QString &text)
{
    m_ctx.prompts.ShowMessage(&m_window, text, AudioTexts::kTitle, Prompts::Icon::Exclamation);
}

void ListeningAid::AskAndOpen()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    const QString current = m_player.Path();
    request.folder = current.isEmpty() ? m_ctx.workspace.folders.DocumentFolder() : QFileInfo(current).absolutePath();
    request.filters = {AudioTexts::kAudioFilter, AudioTexts::kAllFilter};
    const QString path = m_ctx.prompts.AskFileName(&m_window, request);
    if (!path.isEmpty())
        Open(path);
}

bool ListeningAid::Open(const QString &path)
{
    SaveMarks();
    if (const QString error = m_player.Open(path); !error.isEmpty()) {
        ShowState();
        ShowError(error);
        return false;
    }
    m_marks.Load(RecordingIdentity::Of(path));
    ShowState();
    return true;
}

void ListeningAid::OnLoaded(const QString &warning)
{
    ShowState();
    if (!warning.isEmpty())
        ShowError(warning);
}

void ListeningAid::Close()
{
    SaveMarks();
    m_player.Close();
    m_marks.Load({});
    ShowState();
}

void ListeningAid::SetSpeed(int percent)
{
    m_player.SetSpeed(PlaybackSpeed::Nearest(percent));
    QSettings().setValue(kSpeedKey, m_player.Speed());
    m_bar->ShowSpeed(m_player.Speed());
    ShowState();
}

QString ListeningAid::SheetKey(const SheetGrid &grid)
{
    // The sheet's window name with its grid's: the ship sheet has more than one grid.
    for (const QObject *up = grid.parent(); up; up = up->parent()) {
        if (qobject_cast<const EntrySheet *>(up))
            return up->objectName() + QLatin1Char('/') + grid.objectName();
    }
    return grid.objectName();
}

bool ListeningAid::eventFilter(QObject *watched, QEvent *event)
{
    // Rows are confirmed only in a grid that has had the focus: follow each from then on.
    if (event->type() == QEvent::FocusIn) {
        if (auto *grid = qobject_cast<SheetGrid *>(watched))
            connect(grid, &SheetGrid::RowConfirmed, this, &ListeningAid::OnRowConfirmed, Qt::UniqueConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ListeningAid::OnRowConfirmed()
{
    auto *confirmed = qobject_cast<SheetGrid *>(sender());
    if (!confirmed || !m_player.IsOpen() || confirmed->Row() < 1)
        return;
    m_marks.Set(SheetKey(*confirmed), confirmed->Row(), m_player.Position());
    m_marksTimer.start();
}

void ListeningAid::ReplayRow()
{
    if (!m_player.IsOpen())
        return;
    auto *grid = qobject_cast<SheetGrid *>(QApplication::focusWidget());
    const std::optional<qint64> mark = grid ? m_marks.Find(SheetKey(*grid), grid->Row()) : std::nullopt;
    if (!mark) {
        m_bar->ShowNote(AudioTexts::kNoMark);
        return;
    }
    m_player.Seek(*mark - kBeforeMarkMs);
    m_player.Play();
}

void ListeningAid::SaveMarks()
{
    m_marksTimer.stop();
    // Marks that cannot be written are only a convenience lost: no message in the middle of typing.
    const QString error = m_marks.Save();
    if (!error.isEmpty())
        qWarning("%s", qUtf8Printable(error));
}

void ListeningAid::StartRecording()
{
    if (m_recorder)
        return;
    m_recorder = new BulletinRecorder(this);
    connect(m_recorder, &BulletinRecorder::progress, m_bar, &ListeningBar::ShowRecording);
    connect(m_recorder, &BulletinRecorder::finished, this, &ListeningAid::OnRecordingFinished);
    if (const QString error = m_recorder->Start(m_ctx.workspace.folders.DocumentFolder()); !error.isEmpty()) {
        delete m_recorder;
        m_recorder = nullptr;
        ShowState();
        ShowError(error);
        return;
    }
    m_bar->ShowRecording(0, 0);
    ShowState();
}

void ListeningAid::StopRecording()
{
    if (m_recorder)
        m_recorder->Stop();
}

void ListeningAid::OnRecordingFinished(const QString &path, const QString &error)
{
    m_recorder->deleteLater();
    m_recorder = nullptr;
    ShowState();
    const bool kept = QFileInfo(path).size() > 0;
    if (!error.isEmpty())
        ShowError(AudioTexts::kRecordFailed.arg(error, QDir::toNativeSeparators(path)));
    // The new recording goes into the player, as far as it got.
    if (kept)
        Open(path);
}
