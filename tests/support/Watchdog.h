#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Ends a hang inside a test instead of blocking the run forever. Armed for the given
// time when made; when the test is still inside its scope by then, the watchdog opens
// the FIFO it was told about for writing (which releases a reader blocked on opening
// it), and the test can see Fired(). A test that is still stuck 10 s later ends the
// whole program with a message naming what hung.
class Watchdog
{
public:
    Watchdog(int seconds, const QString &what, const QString &fifoToRelease = QString());
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    bool Fired() const;

private:
    void Run(int seconds);

    QString m_what;
    QString m_fifo;
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    std::thread m_thread;
};
