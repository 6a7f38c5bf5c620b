#pragma once

#include <QString>
#include <QStringList>

// The documents opened or saved last, newest first, kept in the per-user settings store
// (group "Settings", key "RecentDocuments") so that the File menu offers them again after
// a restart. Paths are kept absolute; one path is listed once.
namespace RecentDocuments {
inline constexpr int kMaximum = 8;

// The list as stored, at most kMaximum paths.
QStringList List();
// Puts path at the front (moving it there when it is listed already); the oldest beyond
// kMaximum drops off.
void Add(const QString &path);
// Takes path off the list.
void Remove(const QString &path);
} // namespace RecentDocuments
