#pragma once

#include "services/RecoveryHook.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <deque>
#include <thread>

struct AppContext;

// Keeps the recovery pair (RecoveryPair.h) in step with the work while the program runs.
// Every key, mouse click and input-method entry may confirm a change (a stored row, a
// keypad entry, a header field, a window switch that stores the map): the work is written
// at most kWriteDelayMs after it, so at most every kWriteDelayMs while the user types, and
// at once when the program loses the focus or is about to end. Work unchanged since the
// last write or the last save is not written again.
//
// The window thread only copies the open windows into the document and formats it (well
// under a frame); reading the work picture and the durable write run on a thread of their
// own, so that typing never waits on the disk. Only the newest unwritten state is kept.
class RecoveryKeeper : public QObject, public RecoveryHook
{
    Q_OBJECT
public:
    static constexpr int kWriteDelayMs = 2000;

    // Watches the whole application's input from now on.
    explicit RecoveryKeeper(AppContext &ctx, QObject *parent = nullptr);
    // Waits for the write under way.
    ~RecoveryKeeper() override;

    // The work may have changed: written within kWriteDelayMs.
    void Changed();
    // Hands the current work to the writer at once.
    void WriteNow() override;
    // The work is in a file now (saved or opened: origin is its path), or was given up for
    // a new or no document (origin empty): the pair goes, and that state counts as written.
    void Clean(const QString &origin) override;
    // The work was restored from the pair, which stays: it is saved nowhere yet.
    void Restored(const QString &origin) override;
    // A normal end: the pair goes, and this returns once it is gone.
    void Ended() override;
    // Waits until everything handed to the writer is done.
    void Flush();

    // Window-thread part of a write: copies the open windows into the document and formats
    // it as the recovery document. Empty when there is nothing to write (no document open,
    // a text that cannot be written; Save names it).
    QByteArray Snapshot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Job
    {
        bool clean = false;
        QByteArray document;
        QString origin;
    };
    void Post(Job job);
    void RunWriter();
    void Run(const Job &job);

    AppContext &m_ctx;
    QTimer m_timer;
    QString m_origin;

    // Shared with the writer thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue; // at most a clean state and the work after it
    bool m_busy = false;
    bool m_stop = false;

    // The writer thread's own: what the pair on disk (or the clean state) holds.
    QByteArray m_writtenDocument;
    QByteArray m_writtenPicture;
    QString m_lastError;

    std::thread m_writer;
};
