// nimbora-cli print: the pages as a PDF, read back with pdftotext.
#include "cli/CliCommands.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "mapwin/MapWindowLabels.h"
#include "support/TestFiles.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Runs the command in process with a data folder that does not exist, so only commands given
// --data-dir can read data files. Standard output is discarded; standard error is returned through
// errText when asked for.
int run(const QStringList &args, QString *errText = nullptr)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = RunCli(args, u"/nonexistent-data"_s, o, e);
    // Flushing moves everything buffered in the stream into err before it is copied out.
    e.flush();
    if (errText)
        *errText = err;
    return status;
}

// Words of the PDF with their left edges, page by page (pdftotext -bbox).
struct Word
{
    // Counts from 1 at the first page; a word found before any page line would have page 0.
    int page;
    double x;
    double y;
    QString text;
};

// Parses pdftotext's bounding-box output, adding one to the page number at each page line. It
// keeps xMin, yMin and the text of each word whose attributes sit on one line in that order.
QList<Word> words(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    // Waits up to 30 seconds; if the tool fails or times out, the list is empty.
    p.waitForFinished(30000);
    QList<Word> result;
    int page = 0;
    static const QRegularExpression word(uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"_s);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(u"<page "_s))
            ++page;
        const auto m = word.match(line);
        if (m.hasMatch())
            result.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return result;
}
} // namespace

class TestCliPrint : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Skipping here skips every test, since each one reads the PDF with pdftotext.
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is missing (tools/setup-debian.sh installs poppler-utils)");
    }

    // Columns are character widths: the header texts of the station table sit at
    // x = left + (column - 1) * width for one width, whatever the font.
    void stationColumnsAreCharacterColumns()
    {
        WeatherDocument doc;
        doc.ClearFields();
        const QString source = m_dir.filePath(u"empty.nbf"_s);
        const QString picture = m_dir.filePath(u"p.bmp"_s);
        WriteBitmap(picture, 0);
        QVERIFY(SaveDocument(doc, source, picture).isEmpty());
        const QString pdf = m_dir.filePath(u"stations.pdf"_s);
        // Only the station sheet is printed, so its headers are the only ones in the PDF.
        QCOMPARE(run({u"print"_s, source, u"-o"_s, pdf, u"--what"_s, u"stations"_s}), 0);

        const QList<Word> all = words(pdf);
        QList<double> force; // the two "風力" headers, columns 40 and 110
        double names = -1;   // "補助観測地名", column 85
        for (const Word &w : all) {
            if (w.text == u"風力"_s)
                force << w.x;
            if (w.text == u"補助観測地名"_s)
                names = w.x;
        }
        // Exactly two force headers; a third or a missing one would make the width below
        // meaningless.
        QCOMPARE(force.size(), 2);
        QVERIFY(names > 0);
        // Both headers are 70 columns apart (110 − 40). For example, headers at x = 100 and x =
        // 520 give 6 points per column.
        const double width = (force[1] - force[0]) / 70.0;
        QVERIFY(width > 2);
        // The names header is at column 85, 45 columns after column 40. It must lie within half a
        // point of that place.
        QVERIFY2(qAbs(names - (force[0] + 45 * width)) < 0.5,
                 qPrintable(u"%1 %2 %3"_s.arg(names).arg(force[0]).arg(width)));

        // All 55 stations on the page, names with two spaces for each ideographic one.
        QProcess p;
        p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(text.contains(u"入力者氏名"_s));
        QVERIFY(text.contains(u"入力年月日時：年月日時"_s));
        QVERIFY(!text.contains(QChar(0x3000)));
        QVERIFY(text.contains(u"富"_s));
    }

    void allStartsEachSheetOnANewPage()
    {
        const QString pdf = m_dir.filePath(u"all.pdf"_s);
        QCOMPARE(run({u"print"_s, SourceDir() + u"/data/examples/winter.nbf"_s, u"-o"_s, pdf}), 0);
        const QList<Word> all = words(pdf);
        QVERIFY(!all.isEmpty());
        // 0 means the heading was not found, which fails the checks below.
        int shipsPage = 0, memoPage = 0, fisheryPage = 0;
        for (const Word &w : all) {
            if (w.text.startsWith(u"海洋ブイ及び船舶の報告"_s))
                shipsPage = w.page;
            if (w.text == u"漁業気象"_s)
                fisheryPage = w.page;
            if (w.text == u"気象メモ"_s)
                memoPage = w.page;
        }
        // Each sheet starts on a page of its own; the station table runs over a page.
        QVERIFY(shipsPage >= 2);
        QVERIFY(fisheryPage > shipsPage);
        QVERIFY(memoPage >= fisheryPage);
    }

    // The map on white, fitted to one landscape page.
    void mapOnOneLandscapePage()
    {
        const QString pdf = m_dir.filePath(u"map.pdf"_s);
        QCOMPARE(run({u"print"_s, SourceDir() + u"/data/examples/winter.nbf"_s, u"-o"_s, pdf, u"--what"_s, u"map"_s,
                      u"--data-dir"_s, SourceDir() + u"/data"_s}),
                 0);
        QProcess info;
        info.start(u"pdfinfo"_s, {pdf});
        info.waitForFinished(30000);
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(text));
        // 842 by 595 points is A4 in landscape.
        QVERIFY2(text.contains(u"842 x 595"_s), qPrintable(text));
        QProcess raster;
        // A low resolution of 20 dots per inch is enough to tell white from dark; the single page
        // is written as map-1.png.
        raster.start(u"pdftoppm"_s, {u"-r"_s, u"20"_s, u"-png"_s, pdf, m_dir.filePath(u"map"_s)});
        raster.waitForFinished(30000);
        const QImage page(m_dir.filePath(u"map-1.png"_s));
        QVERIFY(!page.isNull());
        // Paper, not night: the middle of the page is mostly white.
        int white = 0, dark = 0;
        // Only the middle half in each direction is scanned, away from the margins.
        for (int y = page.height() / 4; y < page.height() * 3 / 4; ++y)
            for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x) {
                const QRgb p = page.pixel(x, y);
                white += qGray(p) > 240;
                dark += qGray(p) < 16;
            }
        // White must outnumber dark at least tenfold.
        QVERIFY2(white > 10 * dark, qPrintable(u"%1 white, %2 dark"_s.arg(white).arg(dark)));

        // The picture on the page is the map window's: its exact colours (no lossy
        // compression of one-pixel lines) and, at their places, the window's fixed labels
        // in dark grey on white, the date box with the document's date.
        QProcess images;
        images.start(u"pdfimages"_s, {u"-png"_s, pdf, m_dir.filePath(u"mapimage"_s)});
        images.waitForFinished(30000);
        const QImage picture = QImage(m_dir.filePath(u"mapimage-000.png"_s)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(800, 540));
        int orange = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                orange += picture.pixel(x, y) == qRgb(255, 128, 0) ? 1 : 0;
        QVERIFY(orange > 1000);
        WeatherDocument doc;
        QVERIFY(ReadDocumentData(doc, SourceDir() + u"/data/examples/winter.nbf"_s).GoOn());
        const QList<MapLabel> labels = MapWindowLabels::Layout(1, MapWindowLabels::DateOf(doc));
        // The layout for this date must yield exactly 22 labels.
        QCOMPARE(labels.size(), 22);
        for (const MapLabel &label : labels) {
            int ink = 0, black = 0;
            for (int y = label.rect.top(); y <= label.rect.bottom(); ++y)
                for (int x = label.rect.left(); x <= label.rect.right(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    // Ink is a grey pixel, with all three channels equal, whose channel is below
                    // 200. Any pure black inside a label's rectangle fails the check.
                    ink += qRed(p) < 200 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? 1 : 0;
                    black += p == qRgb(0, 0, 0) ? 1 : 0;
                }
            QVERIFY2(ink > 5 && black == 0, qPrintable(label.name));
        }
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no output") << QStringList{u"print"_s, u"x.nbf"_s};
        QTest::newRow("not a pdf") << QStringList{u"print"_s, u"x.nbf"_s, u"-o"_s, u"x.png"_s};
        QTest::newRow("unknown part") << QStringList{u"print"_s, u"x.nbf"_s,  u"-o"_s,
                                                     u"x.pdf"_s, u"--what"_s, u"maps"_s};
        QTest::newRow("missing document") << QStringList{u"print"_s, u"/nonexistent/x.nbf"_s, u"-o"_s, u"x.pdf"_s};
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QString err;
        // Each row fails with status 2 and a message on standard error.
        QCOMPARE(run(args, &err), 2);
        QVERIFY(!err.isEmpty());
        // The relative name x.pdf is checked in the current working folder, where the command
        // would have written it.
        QVERIFY(!QFile::exists(u"x.pdf"_s));
    }
};

QTEST_MAIN(TestCliPrint)
#include "test_cli_print.moc"
