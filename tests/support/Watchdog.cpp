#include "support/Watchdog.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

Watchdog::Watchdog(int seconds, const QString &what, const QString &fifoToRelease)
    : m_what(what), m_fifo(fifoToRelease), m_thread([this, seconds] { Run(seconds); })
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    m_thread.join();
}

bool Watchdog::Fired() const
{
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

void Watchdog::Run(int seconds)
{
    std::unique_lock lock(m_mutex);
    if (m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
        return;
    m_fired = true;
    if (!m_fifo.isEmpty()) {
        // A writer that comes and goes: the blocked open returns and its read sees the end.
        const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    if (m_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_finished; }))
        return;
    std::fprintf(stderr, "FAIL! %s did not end within %d s: the test hangs\n", qPrintable(m_what), seconds + 10);
    std::fflush(stderr);
    std::_Exit(3);
}
