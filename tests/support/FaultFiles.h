#pragma once

#include <QString>
#include <QStringList>

// The kinds of thing found under a name where a file of ours should be: a folder, a
// FIFO, devices, a huge sparse file (plain and behind a bitmap header), text, an empty
// file, a PNG and half a bitmap.
extern const QStringList kReadFaults;

// True for the kinds that are no regular file at all.
bool IsSpecial(const QString &kind);

// Puts a thing of the given kind at path, replacing what is there.
bool MakeFault(const QString &path, const QString &kind);
