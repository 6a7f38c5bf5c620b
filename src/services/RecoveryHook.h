#pragma once

#include <QString>

// What the windows and commands tell the recovery pair's keeper (the shell's
// RecoveryKeeper): the work was saved, opened, given up, restored, or the program ends.
class RecoveryHook
{
public:
    // The work is in a file now (saved or opened: origin is its path), or was given up for
    // a new or no document (origin empty): the pair goes.
    virtual void Clean(const QString &origin) = 0;
    // The work was restored from the pair, which stays: it is saved nowhere yet.
    virtual void Restored(const QString &origin) = 0;
    // Hands the current work to the writer at once.
    virtual void WriteNow() = 0;
    // A normal end: the pair goes, and this returns once it is gone.
    virtual void Ended() = 0;

protected:
    ~RecoveryHook() = default;
};
