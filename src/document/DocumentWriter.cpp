#include "document/DocumentWriter.h"

#include "document/BoundedRead.h"
#include "document/CompanionPicture.h"
#include "document/Cp932Codec.h"
#include "document/DocumentFields.h"
#include "document/DocumentMessages.h"
#include "document/PairCommit.h"
#include "document/RolledBackSave.h"
#include "document/WeatherDocument.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Texts keep '\n' line breaks in memory; the file carries CR LF, as the memo
// editor of the original file format wrote them.
QString ToFileBreaks(const QString &text)
{
    if (!text.contains(u'\n'))
        return text;
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

// Appends the records of a document, quoting and encoding each text.
class RecordWriter
{
public:
    explicit RecordWriter(QByteArray &out) : m_out(out) {}

    // nameOf() gives the field's name; it is only called for a message.
    template <typename NameOf> bool Quoted(const QString &text, NameOf nameOf)
    {
        m_out.append('"');
        const qsizetype bad = m_codec.Encode(ToFileBreaks(text), m_out);
        if (bad >= 0) {
            // Position counted in the text as the user typed it (line breaks as one character).
            m_error = UnencodableMessage(nameOf(), text, PositionInOriginal(text, bad));
            return false;
        }
        m_out.append('"');
        return true;
    }
    template <typename NameOf> bool Field(const DocText &text, NameOf nameOf)
    {
        return !text.isSet() || Quoted(text.text(), nameOf);
    }
    void Comma() { m_out.append(','); }
    void EndRecord() { m_out.append("\r\n", 2); }
    const QString &Error() const { return m_error; }

private:
    // Index in the CR LF form back to the index in the '\n' form.
    static qsizetype PositionInOriginal(const QString &text, qsizetype indexInFileForm)
    {
        qsizetype original = 0;
        qsizetype fileIndex = 0;
        for (; original < text.size() && fileIndex < indexInFileForm; ++original) {
            fileIndex += text[original] == u'\n' ? 2 : 1;
        }
        return original;
    }

    QByteArray &m_out;
    Cp932Codec m_codec;
    QString m_error;
};

// The character at position in text as the user sees it (a surrogate pair is one).
QString CharacterAt(const QString &text, qsizetype position)
{
    if (position + 1 < text.size() && text[position].isHighSurrogate())
        return text.mid(position, 2);
    return text.mid(position, 1);
}

// What the file records for the companion picture at picturePath: the full path,
// or the file name alone when the folder's name has a character cp932 cannot
// carry. Empty, with the reason in error, when the file name itself has one; the
// message names the document's file name, which the picture's name repeats.
QString RecordedPicturePath(const QString &picturePath, const QString &documentName, QString &error)
{
    Cp932Codec codec;
    QByteArray scratch;
    if (codec.Encode(picturePath, scratch) < 0)
        return picturePath;
    const QString name = QFileInfo(picturePath).fileName();
    scratch.clear();
    if (codec.Encode(name, scratch) < 0)
        return name;
    scratch.clear();
    qsizetype bad = codec.Encode(documentName, scratch);
    const QString shown = bad >= 0 ? documentName : name;
    if (bad < 0) {
        scratch.clear();
        bad = codec.Encode(name, scratch);
    }
    error = QStringLiteral("ファイル名「%1」の %2 文字目「%3」は、天気図ファイルに記録できない文字です。"
                           "別のファイル名を指定してください。")
                .arg(shown)
                .arg(bad + 1)
                .arg(CharacterAt(shown, bad));
    return {};
}

// A refusal when the document's or the picture's name belongs to something that is not
// a file (a link to a file counts as the file); else empty.
QString NameTakenByNonFile(const QString &documentPath, const QString &picturePath)
{
    const QFileInfo document(documentPath);
    const QFileInfo picture(picturePath);
    if (document.exists() && !document.isFile())
        return QStringLiteral("「%1」には保存できません。同じ名前のフォルダーなど、ファイルでないものがあります。"
                              "別のファイル名を指定してください。")
            .arg(document.fileName());
    if (picture.exists() && !picture.isFile())
        return QStringLiteral("「%1」には保存できません。画像ファイルの名前「%2」に、"
                              "フォルダーなど、ファイルでないものがあります。"
                              "別のファイル名を指定してください。")
            .arg(document.fileName(), picture.fileName());
    return {};
}

} // namespace

QByteArray FormatDocument(const WeatherDocument &doc, const QString &picturePath, QString *error)
{
    QByteArray out;
    out.reserve(16 * 1024 + doc.memo.size() * 2);
    RecordWriter w(out);
    auto fail = [&]() {
        if (error)
            *error = w.Error();
        return QByteArray();
    };

    for (int i = 0; i < kHeaderFields; ++i) {
        if (i > 0)
            w.Comma();
        if (!w.Quoted(doc.ReportHeader[static_cast<std::size_t>(i)], [i] { return HeaderFieldName(i); }))
            return fail();
    }
    w.EndRecord();

    auto table = [&](const auto &entries, int fieldCount, FieldName (*nameOf)(int, int)) {
        for (int e = 0; e < kEntries; ++e) {
            for (int f = 0; f < fieldCount; ++f) {
                if (!w.Field(entries[static_cast<std::size_t>(e)].fields[static_cast<std::size_t>(f)],
                             [&] { return nameOf(e, f); }))
                    return false;
                w.EndRecord();
            }
        }
        return true;
    };
    if (!table(doc.stations, kStationFields, StationFieldName) || !table(doc.ships, kShipFields, ShipFieldName) ||
        !table(doc.systems, kSystemFields, SystemFieldName))
        return fail();
    for (int s = 0; s < kSeriesCount; ++s) {
        for (int p = 0; p < kEntries; ++p) {
            for (int f = 0; f < kPointFields; ++f) {
                const DocText &t = doc.series[static_cast<std::size_t>(s)]
                                       .points[static_cast<std::size_t>(p)]
                                       .fields[static_cast<std::size_t>(f)];
                if (!w.Field(t, [&] { return SeriesFieldName(s, p, f); }))
                    return fail();
                w.EndRecord();
            }
        }
    }

    if (!w.Quoted(picturePath, PicturePathName))
        return fail();
    w.Comma();
    if (!w.Quoted(doc.memo, MemoName))
        return fail();
    w.EndRecord();
    w.Quoted(DocumentMessages::kVersionTag, MemoName);
    w.EndRecord();
    return out;
}

QString SaveDocumentWithPicture(WeatherDocument &doc, const QString &documentPath, const QByteArray &picture,
                                QString *notice)
{
    const QString absolutePath = QFileInfo(documentPath).absoluteFilePath();
    if (IsOwnPicturePath(absolutePath))
        return QStringLiteral("「%1」には保存できません。拡張子が .BMP の名前は天気図の画像ファイルと重なります。"
                              "別のファイル名を指定してください。")
            .arg(QFileInfo(documentPath).fileName());

    // Everything that can fail on content is checked before any file is touched.
    const QString picturePath = FormPicturePath(absolutePath);
    // The pair replaces what is there by renaming: a folder, a device or a FIFO under
    // either name would be replaced (or the rename refused halfway through the pair).
    if (const QString taken = NameTakenByNonFile(absolutePath, picturePath); !taken.isEmpty())
        return taken;
    QString error;
    const QString recorded = RecordedPicturePath(picturePath, QFileInfo(absolutePath).fileName(), error);
    if (recorded.isEmpty())
        return error;
    const QByteArray text = FormatDocument(doc, recorded, &error);
    if (text.isEmpty())
        return error;

    // The work of a save that never finished is not rolled back without a copy.
    const KeptSave kept = KeepRolledBackSave(absolutePath);
    if (!kept.path.isEmpty() && notice)
        *notice = DocumentMessages::kKeptSaveNotice.arg(QDir::toNativeSeparators(kept.path));
    if (!kept.error.isEmpty())
        return kept.error;

    // Both files are written in full before either replaces anything, and replaced
    // so that an interruption at any moment leaves a document beside its own picture.
    if (const QString commitError = CommitPair(documentPath, text, picturePath, picture); !commitError.isEmpty())
        return commitError;

    doc.PicturePath = picturePath;
    return {};
}

QString SaveDocument(WeatherDocument &doc, const QString &documentPath, const QString &workPicturePath, QString *notice)
{
    const BoundedRead work = ReadFileAtMost(workPicturePath, kMaxPictureBytes);
    if (work.outcome != BoundedRead::Read)
        return QStringLiteral("地図の作業画像 %1 を読めません。（%2）")
            .arg(QDir::toNativeSeparators(workPicturePath),
                 work.outcome == BoundedRead::TooLarge ? QStringLiteral("大きすぎます") : work.error);
    return SaveDocumentWithPicture(doc, documentPath, work.bytes, notice);
}
