// Reading and writing a fully filled document.
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

WeatherDocument filledDocument()
{
    WeatherDocument doc;
    doc.ClearFields();
    const QStringList words = {QStringLiteral("北北東"), QStringLiteral("  快  晴"),  QStringLiteral("1013"),
                               QStringLiteral("-12.5"),  QStringLiteral(" 大型台風"), QStringLiteral("℃")};
    int n = 0;
    auto fill = [&](auto &entries) {
        for (auto &e : entries)
            for (auto &f : e.fields)
                f = words.at(n++ % words.size());
    };
    fill(doc.stations);
    fill(doc.ships);
    fill(doc.systems);
    for (auto &s : doc.series)
        fill(s.points);
    for (auto &h : doc.ReportHeader)
        h = QStringLiteral("山田 太郎");
    doc.memo = QStringLiteral("本日の天気概況。\n").repeated(40);
    return doc;
}

struct Fixture
{
    QTemporaryDir dir;
    QString work = dir.filePath(QStringLiteral("NBFWORK.JPG"));
    QString doc = dir.filePath(QStringLiteral("weather1.nbf"));
    WeatherDocument document = filledDocument();
    Fixture()
    {
        QImage blank(800, 540, QImage::Format_RGB32);
        blank.fill(Qt::black);
        blank.save(work, "BMP");
    }
};

void BM_FormatDocument(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(FormatDocument(f.document, f.doc, &error));
    }
}
BENCHMARK(BM_FormatDocument)->Unit(benchmark::kMicrosecond);

void BM_SaveDocument(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocument(f.document, f.doc, f.work));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

// Save of the sample document with its picture, as Save and nimbora-cli copy write it:
// every file and folder synced, so the figure is the disk's as much as ours (wall time;
// the disk of the temporary folder, TMPDIR).
void BM_SaveSampleDocument(benchmark::State &state)
{
    const QString sample = QStringLiteral(NIMBORA_SOURCE_DIR "/data/examples/winter.nbf");
    WeatherDocument doc;
    ReadDocumentData(doc, sample);
    const QByteArray picture = LoadCompanionPicture(doc.PicturePath, sample).bytes;
    if (picture.isEmpty()) {
        state.SkipWithError("the sample's picture cannot be read");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("winter.nbf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDocumentWithPicture(doc, path, picture));
}
BENCHMARK(BM_SaveSampleDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDocumentData(benchmark::State &state)
{
    Fixture f;
    SaveDocument(f.document, f.doc, f.work);
    for (auto _ : state) {
        WeatherDocument doc;
        benchmark::DoNotOptimize(ReadDocumentData(doc, f.doc));
    }
}
BENCHMARK(BM_ReadDocumentData)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
