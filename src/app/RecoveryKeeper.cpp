#include "app/RecoveryKeeper.h"

#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/RecoveryPair.h"
#include "document/Workspace.h"
#include "services/AppContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

RecoveryKeeper::RecoveryKeeper(AppContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive && m_timer.isActive())
                WriteNow();
        });
    }
    QCoreApplication::instance()->installEventFilter(this);
    m_writer = std::thread([this] { RunWriter(); });
}

RecoveryKeeper::~RecoveryKeeper()
{
    QCoreApplication::instance()->removeEventFilter(this);
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

bool RecoveryKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod:
        Changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void RecoveryKeeper::Changed()
{
    // Not restarted by later keys: while the user types, a write every kWriteDelayMs.
    if (!m_timer.isActive())
        m_timer.start(kWriteDelayMs);
}

QByteArray RecoveryKeeper::Snapshot()
{
    Workspace &ws = m_ctx.workspace;
    if (ws.values.DocumentClosed)
        return {};
    if (m_ctx.BringDocumentUpToDate)
        m_ctx.BringDocumentUpToDate();
    QString error;
    return RecoveryPair::Format(ws.document, ws.folders, &error);
}

void RecoveryKeeper::WriteNow()
{
    m_timer.stop();
    QByteArray document = Snapshot();
    if (!document.isEmpty())
        Post({false, std::move(document), m_origin});
}

void RecoveryKeeper::Clean(const QString &origin)
{
    m_timer.stop();
    m_origin = origin;
    Post({true, Snapshot(), origin});
}

void RecoveryKeeper::Restored(const QString &origin)
{
    m_origin = origin;
}

void RecoveryKeeper::Ended()
{
    m_timer.stop();
    Post({true, {}, {}});
    Flush();
}

void RecoveryKeeper::Flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && m_queue.empty(); });
}

void RecoveryKeeper::Post(Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        // Only the newest state counts: a clean one replaces everything not yet handled,
        // work replaces work not yet written (after a clean state still to be handled).
        if (job.clean)
            m_queue.clear();
        else if (!m_queue.empty() && !m_queue.back().clean)
            m_queue.pop_back();
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void RecoveryKeeper::RunWriter()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping with nothing left to do
        const Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        Run(job);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void RecoveryKeeper::Run(const Job &job)
{
    const Folders &folders = m_ctx.workspace.folders;
    // The work picture is replaced by renaming: read here it is always one whole picture.
    const BoundedRead picture = ReadFileAtMost(folders.WorkPicturePath(), kMaxPictureBytes);
    if (job.clean) {
        RecoveryPair::Remove(folders);
        m_writtenDocument = job.document;
        m_writtenPicture = picture.outcome == BoundedRead::Read ? picture.bytes : QByteArray();
        return;
    }
    if (picture.outcome != BoundedRead::Read)
        return;
    if (job.document == m_writtenDocument && picture.bytes == m_writtenPicture)
        return;
    const QString error = RecoveryPair::Write(folders, job.document, picture.bytes, job.origin);
    if (!error.isEmpty()) {
        // Said once: the next save reports the same disk.
        if (error != m_lastError)
            qWarning("recovery write failed: %s", qUtf8Printable(error));
        m_lastError = error;
        return;
    }
    m_lastError.clear();
    m_writtenDocument = job.document;
    m_writtenPicture = picture.bytes;
}
