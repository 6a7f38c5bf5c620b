#include "document/DocumentReader.h"

#include "document/AtomicFile.h"
#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/Cp932Codec.h"
#include "document/DocumentMessages.h"
#include "document/Folders.h"
#include "document/WeatherDocument.h"
#include "document/WorkPicture.h"

#include <QDir>

namespace {

// Texts keep '\n' line breaks in memory; the file carries CR LF.
QString FromFileBreaks(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

// Reads the fields of a document file in sequence.
class FieldReader
{
public:
    explicit FieldReader(QString text) : m_text(std::move(text)) {}

    // Reads the next field; false when the data ends before a field or inside a
    // quoted text.
    bool Next(QString &field)
    {
        const qsizetype n = m_text.size();
        while (m_pos < n && m_text[m_pos] == u' ')
            ++m_pos;
        if (m_pos >= n)
            return false;

        if (m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            if (close < 0)
                return false;
            field = m_text.mid(m_pos + 1, close - m_pos - 1);
            m_pos = close + 1;
            while (m_pos < n && !IsSeparator(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < n && !IsSeparator(m_text[m_pos]))
                ++m_pos;
            field = m_text.mid(start, m_pos - start).trimmed();
        }
        // The separator: a comma, or a line end (CR LF, LF or CR) that ends the record.
        if (m_pos < n) {
            if (m_text[m_pos] == u',') {
                ++m_pos;
            } else {
                if (m_text[m_pos] == u'\r')
                    ++m_pos;
                if (m_pos < n && m_text[m_pos] == u'\n')
                    ++m_pos;
            }
        }
        return true;
    }

    // The line the reader is on, 1-based; a CR LF pair, a lone LF and a lone CR
    // each end one line.
    int Line() const
    {
        int line = 1;
        for (qsizetype i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == u'\n' || (m_text[i] == u'\r' && (i + 1 >= m_text.size() || m_text[i + 1] != u'\n')))
                ++line;
        }
        return line;
    }

private:
    static bool IsSeparator(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

    QString m_text;
    qsizetype m_pos = 0;
};

ReadResult Malformed(const QString &path, const QString &what, int line)
{
    return {ReadResult::Malformed, DocumentMessages::kVersionError,
            QStringLiteral("%1: %2 (line %3)").arg(QDir::toNativeSeparators(path), what).arg(line)};
}

} // namespace

ReadResult ReadDocumentData(WeatherDocument &doc, const QString &documentPath)
{
    const BoundedRead file = ReadFileAtMost(documentPath, kMaxDocumentBytes);
    if (file.outcome == BoundedRead::Failed)
        return {ReadResult::OpenFailed, DocumentMessages::kOpenError, file.error};
    if (file.outcome == BoundedRead::TooLarge)
        return {ReadResult::Malformed, DocumentMessages::kVersionError,
                QStringLiteral("%1: larger than %2 bytes, not a document file")
                    .arg(QDir::toNativeSeparators(documentPath))
                    .arg(kMaxDocumentBytes)};
    return ReadDocumentBytes(doc, file.bytes, documentPath);
}

ReadResult ReadDocumentBytes(WeatherDocument &doc, const QByteArray &bytes, const QString &documentPath)
{
    Cp932Codec codec;
    FieldReader reader(codec.Decode(bytes));

    // Staged: the document changes only once records 1 to 2477 are read; every
    // field of the staged copy is replaced by then.
    WeatherDocument staged;
    QString field;
    auto read = [&](auto &target) {
        if (!reader.Next(field))
            return false;
        target = FromFileBreaks(field);
        return true;
    };
    for (auto &h : staged.ReportHeader)
        if (!read(h))
            return Malformed(documentPath, QStringLiteral("the file ends in the header"), reader.Line());
    auto table = [&](auto &entries) {
        for (auto &entry : entries)
            for (auto &f : entry.fields)
                if (!read(f))
                    return false;
        return true;
    };
    if (!table(staged.stations) || !table(staged.ships) || !table(staged.systems))
        return Malformed(documentPath, QStringLiteral("the file ends inside the tables"), reader.Line());
    for (auto &line : staged.series)
        if (!table(line.points))
            return Malformed(documentPath, QStringLiteral("the file ends inside the point series"), reader.Line());
    if (!read(staged.PicturePath) || !read(staged.memo))
        return Malformed(documentPath, QStringLiteral("the file ends before the memo is complete"), reader.Line());

    QString tag;
    const bool hasTag = reader.Next(tag);
    doc = std::move(staged);
    if (!hasTag || tag != DocumentMessages::kVersionTag)
        return {ReadResult::VersionWarning, DocumentMessages::kVersionError, {}};
    return {};
}

ReadResult ReadDocument(WeatherDocument &doc, const QString &documentPath, const Folders &folders)
{
    ReadResult result = ReadDocumentData(doc, documentPath);
    if (!result.GoOn())
        return result;

    auto pictureFailed = [](const QString &detail) {
        return ReadResult{ReadResult::PictureFailed, DocumentMessages::kPictureError, detail};
    };
    const QString blankError = ClearWorkPicture(folders);
    const CompanionPicture picture = LoadCompanionPicture(doc.PicturePath, documentPath);
    if (!picture.IsFound())
        return pictureFailed(QStringLiteral("no complete bitmap at %1 or %2")
                                 .arg(QDir::toNativeSeparators(doc.PicturePath),
                                      QDir::toNativeSeparators(FormPicturePath(documentPath))));
    if (!blankError.isEmpty())
        return pictureFailed(blankError);
    if (const QString error = WriteFileAtomically(folders.WorkPicturePath(), picture.bytes); !error.isEmpty())
        return pictureFailed(error);
    return result; // Read, or VersionWarning: the tag is checked after the picture
}
