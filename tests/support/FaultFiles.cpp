#include "support/FaultFiles.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kSparseBytes = 4LL * 1024 * 1024 * 1024;
}

const QStringList kReadFaults = {u"folder"_s,      u"fifo"_s,
                                 u"zero device"_s, u"null device"_s,
                                 u"sparse 4 GB"_s, u"sparse 4 GB behind a bitmap header"_s,
                                 u"text"_s,        u"empty"_s,
                                 u"PNG"_s,         u"truncated bitmap"_s};

bool IsSpecial(const QString &kind)
{
    return kind == u"folder"_s || kind == u"fifo"_s || kind.endsWith(u" device"_s);
}

bool MakeFault(const QString &path, const QString &kind)
{
    QFile::remove(path);
    if (kind == u"folder"_s)
        return QDir().mkpath(path);
    if (kind == u"fifo"_s)
        return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind == u"zero device"_s)
        return QFile::link(u"/dev/zero"_s, path);
    if (kind == u"null device"_s)
        return QFile::link(u"/dev/null"_s, path);
    if (kind.startsWith(u"sparse"_s)) {
        if (kind.contains(u"bitmap"_s))
            WriteBitmap(path, 0xff2040ff, 40, 30);
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.resize(kSparseBytes); // nothing written
    }
    if (kind == u"text"_s) {
        WriteBytes(path, "not a picture, not a document\r\n");
        return true;
    }
    if (kind == u"empty"_s) {
        WriteBytes(path, {});
        return QFileInfo(path).isFile();
    }
    if (kind == u"PNG"_s) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(0xff2040ff);
        return image.save(path, "PNG");
    }
    if (kind == u"truncated bitmap"_s) {
        const QByteArray whole = WriteBitmap(path, 0xff2040ff, 40, 30);
        WriteBytes(path, whole.left(whole.size() / 2));
        return true;
    }
    return false;
}
