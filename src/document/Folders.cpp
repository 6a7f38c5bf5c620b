#include "document/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
bool IsWritableFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // QFileInfo::isWritable does not see every reason a write fails (read-only
    // mounts); only an actual file tells.
    QTemporaryFile probe(path + QStringLiteral("/.nimbora-probe-XXXXXX"));
    return probe.open();
}
} // namespace

Folders::Folders(const QString &dataFolder, const QString &workRoot)
    : m_data(QDir::cleanPath(dataFolder)), m_work(QDir::cleanPath(workRoot))
{}

Folders Folders::ForApplication()
{
    const QString programFolder = QCoreApplication::applicationDirPath();

    QString data = programFolder + QStringLiteral("/data");
    bool installed = false;
    if (!QFileInfo(data).isDir()) {
        const QString shared = QDir::cleanPath(programFolder + QStringLiteral("/../share/nimbora"));
        installed = QFileInfo(shared).isDir();
        if (installed)
            data = shared;
    }

    // An installed program keeps each user's files in that user's data folder, even when
    // its bin/ happens to be writable (a prefix in the home folder, a root session).
    QString work = programFolder;
    if (installed || !IsWritableFolder(work))
        work = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return Folders(data, work);
}

QString Folders::DataFile(const QString &name) const
{
    return m_data + QLatin1Char('/') + name;
}
QString Folders::DocumentFolder() const
{
    return m_work + QStringLiteral("/DATA");
}
QString Folders::TenkizuFolder() const
{
    return m_work + QStringLiteral("/TENKIZU/");
}
QString Folders::WorkPicturePath() const
{
    return TenkizuFolder() + QStringLiteral("NBFWORK.JPG");
}
QString Folders::DefaultDocumentPath() const
{
    return DocumentFolder() + QStringLiteral("/weather1.nbf");
}

QString Folders::EnsureWorkFolders() const
{
    // Without a work root the folders would land at the top of the file system.
    if (m_work.isEmpty() || QDir::isRelativePath(m_work) || QDir(m_work).isRoot())
        return QStringLiteral("作業フォルダー（DATA、TENKIZU）を置く場所が見つかりません。"
                              "プログラムのフォルダーにも利用者ごとのデータフォルダーにも書き込めません。");
    for (const QString &folder : {DocumentFolder(), TenkizuFolder()}) {
        if (!QDir().mkpath(folder))
            return QStringLiteral("フォルダー %1 を作成できません。").arg(QDir::toNativeSeparators(folder));
    }
    return {};
}
