// Any bytes given to the document reader: no crash, no sanitizer finding, and a
// document that reads and can be written again survives a write and a second read
// unchanged but for the look-alike characters the writer substitutes.
#include "document/Cp932Codec.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/WeatherDocument.h"

#include <cstdlib>
#include <cstdio>

namespace {

QString LookAlikes(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(Cp932Codec::LookAlike(c.unicode()));
    return out;
}

void Normalise(DocText &field)
{
    if (field.isSet())
        field = LookAlikes(field.text());
}

void Normalise(QString &text)
{
    text = LookAlikes(text);
}

// The document as the writer will have stored it.
WeatherDocument AsWritten(WeatherDocument doc)
{
    for (auto &h : doc.ReportHeader)
        Normalise(h);
    auto table = [](auto &entries) {
        for (auto &entry : entries)
            for (auto &f : entry.fields)
                Normalise(f);
    };
    table(doc.stations);
    table(doc.ships);
    table(doc.systems);
    for (auto &line : doc.series)
        table(line.points);
    Normalise(doc.memo);
    Normalise(doc.PicturePath);
    return doc;
}

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "fuzz_document: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.nbf");
    WeatherDocument doc;
    const ReadResult first = ReadDocumentBytes(doc, bytes, name);
    if (!first.GoOn()) {
        if (doc != WeatherDocument())
            Fail("a failed read changed the document");
        return 0;
    }

    QString error;
    const QByteArray written = FormatDocument(doc, doc.PicturePath, &error);
    if (written.isEmpty())
        return 0; // a text with no cp932 form, such as the stand-in for a damaged byte

    WeatherDocument again;
    const ReadResult second = ReadDocumentBytes(again, written, name);
    if (second.outcome != ReadResult::Read)
        Fail("a written document does not read back");
    if (again != AsWritten(doc))
        Fail("a written document reads back different");
    QString error2;
    if (FormatDocument(again, again.PicturePath, &error2) != written)
        Fail("a second write differs from the first");
    return 0;
}
