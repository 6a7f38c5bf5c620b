#pragma once

#include <QString>

// Makes a folder read-only for this test program until destroyed. Permission bits do
// not stop the superuser, so a test run as root also gives up, for this thread, the
// right to write past them (CAP_DAC_OVERRIDE) and takes it back afterwards. Works()
// says whether a write into the folder is really refused now.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool Works() const { return m_works; }
    // Why it does not work, for a skip message.
    const QString &Why() const { return m_why; }

private:
    QString m_folder;
    bool m_droppedOverride = false;
    bool m_works = false;
    QString m_why;
};
