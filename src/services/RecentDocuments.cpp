/*
 * Keeps the recent-document list as one string list under a single settings key and reads it fresh
 * on every call, so nothing is held between calls. Add and Remove rebuild the list through List,
 * which also cleans what was stored, change it, and write it back through Store.
 */
#include "services/RecentDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("Settings");
const QString kKey = QStringLiteral("RecentDocuments");

// Turns a relative path or one with ".." into one absolute, tidy form, so "a/../b.nbf" and "b.nbf"
// given from the same working folder become the same entry.
QString Normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void Store(const QStringList &paths)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    // An empty list removes the key instead of storing an empty value.
    if (paths.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, paths);
    settings.endGroup();
}
} // namespace

QStringList RecentDocuments::List()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    const QStringList stored = settings.value(kKey).toStringList();
    settings.endGroup();
    // A hand-edited store may hold blanks, repeats or more than the menu shows.
    QStringList paths;
    for (const QString &path : stored) {
        if (!path.trimmed().isEmpty() && !paths.contains(path) && paths.size() < kMaximum)
            paths.append(path);
    }
    return paths;
}

void RecentDocuments::Add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString entry = Normalised(path);
    QStringList paths = List();
    paths.removeAll(entry);
    paths.prepend(entry);
    Store(paths.mid(0, kMaximum));
}

void RecentDocuments::Remove(const QString &path)
{
    QStringList paths = List();
    // Removes both the path as given and its normalised form, because stored entries need not be
    // normalised; the settings are written only when either removal found something.
    if (paths.removeAll(path) + paths.removeAll(Normalised(path)) > 0)
        Store(paths);
}
