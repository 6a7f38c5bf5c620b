// Printing through a real print system: the print commands send their jobs to cups-pdf
// printers of a private CUPS, and the PDFs that come out are read back. Run by
// tests/app/cups_print.sh, which starts that CUPS and names the printers and their folders.
#include "app/AppTestFixture.h"
#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "app/MapPrintCommand.h"
#include "cli/CliCommands.h"
#include "document/DocumentReader.h"
#include "document/WorkPicture.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QString Winter()
{
    return SourceDir() + u"/data/examples/winter.nbf"_s;
}

QString Run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList Pdfs(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &info : QDir(folder).entryInfoList({u"*.pdf"_s}, QDir::Files, QDir::Name))
        files << info.filePath();
    return files;
}

// Waits until the printer has no job left and its folder holds count PDFs.
QStringList WaitForPdfs(const QString &queue, const QString &folder, qsizetype count)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        if (Pdfs(folder).size() >= count && Run(u"lpstat"_s, {u"-o"_s, queue}).trimmed().isEmpty())
            break;
        QTest::qWait(250);
    }
    return Pdfs(folder);
}

int Pages(const QString &pdf)
{
    const auto m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(Run(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The size of the first page of a PDF in points, as pdfinfo reports it.
QSizeF PageSize(const QString &pdf)
{
    const auto m = QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+) pts"_s).match(Run(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The text of a PDF without any spaces or line breaks: the printed page may be turned,
// which changes where pdftotext breaks lines, never the characters of a line.
QString Text(const QString &pdf)
{
    return Run(u"pdftotext"_s, {pdf, u"-"_s}).remove(QRegularExpression(u"\\s"_s));
}

struct Scene
{
    AppTestFixture f;
    MainWindow main{f.ctx};

    Scene()
    {
        QDir().mkpath(f.workspace.folders.DataFolder());
        for (const QString &name : {u"JAPANMAP.DAT"_s, u"OBSV_PT2.DAT"_s})
            QFile::copy(SourceDir() + u"/data/"_s + name, f.workspace.folders.DataFile(name));
        ClearWorkPicture(f.workspace.folders);
        RegisterAppWindows(f.ctx);
        main.resize(1100, 800);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qWarning("main window not exposed");
        if (!ReadDocumentData(f.workspace.document, Winter()).GoOn())
            qWarning("sample document not read");
    }
    ~Scene()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }
};
} // namespace

class TestCupsPrint : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;
    QString m_default, m_defaultOut, m_other, m_otherOut;

private slots:
    void initTestCase()
    {
        m_default = qEnvironmentVariable("NIMBORA_CUPS_DEFAULT");
        m_defaultOut = qEnvironmentVariable("NIMBORA_CUPS_DEFAULT_OUT");
        m_other = qEnvironmentVariable("NIMBORA_CUPS_OTHER");
        m_otherOut = qEnvironmentVariable("NIMBORA_CUPS_OTHER_OUT");
        if (m_default.isEmpty() || m_other.isEmpty())
            QSKIP("needs the printers that tests/app/cups_print.sh sets up");
        AppTestFixture::UseSettingsFolder(m_settingsDir.path());
    }

    // Qt's print support finds the printers through CUPS, the default one as default.
    void printSupportSeesThePrinters()
    {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        QVERIFY2(names.contains(m_default) && names.contains(m_other), qPrintable(names.join(u", "_s)));
        QCOMPARE(QPrinterInfo::defaultPrinterName(), m_default);
        QCOMPARE(QPrinter().printerName(), m_default);
    }

    // Every sheet and the memo, two copies: two print jobs, each the pages nimbora-cli
    // print writes, with their texts.
    void allSheetsTwoCopies()
    {
        Scene s;
        s.f.prompts.printCopies = {2};
        s.main.MenuAction(u"Print_All"_s)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QVERIFY2(s.f.prompts.Kinds() == QStringList{u"print"_s}, qPrintable(s.f.prompts.Kinds().join(u", "_s)));
        const QStringList printed = WaitForPdfs(m_default, m_defaultOut, 2);
        QCOMPARE(printed.size(), 2);

        QTemporaryDir dir;
        const QString expected = dir.filePath(u"all.pdf"_s);
        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(RunCli({u"print"_s, Winter(), u"-o"_s, expected}, u"/nonexistent-data"_s, o, e), 0);
        for (const QString &pdf : printed) {
            QCOMPARE(Pages(pdf), Pages(expected));
            const QString text = Text(pdf);
            for (const QString &phrase :
                 {u"入力者氏名：山田花子"_s, u"入力年月日時："_s, u"各地の天気"_s, u"海洋ブイ及び船舶の報告"_s,
                  u"漁業気象"_s, u"気象メモ"_s, u"石垣島"_s, u"宮古ラサ島種子島"_s})
                QVERIFY2(text.contains(phrase), qPrintable(phrase + u" missing from "_s + pdf));
        }
    }

    // The map print goes to the printer chosen in the dialog, not the default one: one
    // page, the captured map on it without loss.
    void mapToTheChosenPrinter()
    {
        Scene s;
        s.main.ShowWindow(u"Form6"_s, true);
        QList<QImage> sent;
        s.main.MapPrinting().SetJobSender([&sent](QPrinter &printer, const QImage &picture) {
            sent << picture;
            return MapPrintCommand::PrintFittedMap(printer, picture);
        });
        const qsizetype before = Pdfs(m_defaultOut).size();
        s.f.prompts.printerName = m_other;
        s.f.prompts.printCopies = {1};
        s.main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        QVERIFY(s.main.MapPrinting().PrintPending());
        QTRY_VERIFY_WITH_TIMEOUT(!s.main.MapPrinting().PrintPending(), 15000); // the main window's timer
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(sent.size(), 1);

        const QStringList printed = WaitForPdfs(m_other, m_otherOut, 1);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(Pdfs(m_defaultOut).size(), before);
        QCOMPARE(Pages(printed.first()), 1);
        QTemporaryDir dir;
        Run(u"pdfimages"_s, {u"-png"_s, printed.first(), dir.filePath(u"map"_s)});
        const QImage image = QImage(dir.filePath(u"map-000.png"_s)).convertToFormat(QImage::Format_RGB32);
        const QImage picture = sent.first().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), picture.size());
        int differ = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differ += image.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
        QCOMPARE(differ, 0);
    }

    // The paper chosen in the print dialog reaches every copy of the map print: two jobs on
    // A5, whatever the printer's own default paper.
    void mapOnThePaperOfTheDialog()
    {
        Scene s;
        s.main.ShowWindow(u"Form6"_s, true);
        const QStringList before = Pdfs(m_otherOut);
        s.f.prompts.printerName = m_other;
        s.f.prompts.printSettings = [](QPrinter &printer) { printer.setPageSize(QPageSize(QPageSize::A5)); };
        s.f.prompts.printCopies = {2};
        s.main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        QVERIFY(s.main.MapPrinting().PrintPending());
        QTRY_VERIFY_WITH_TIMEOUT(!s.main.MapPrinting().PrintPending(), 15000); // the main window's timer
        QVERIFY(s.f.prompts.unexpected.isEmpty());

        QStringList printed = WaitForPdfs(m_other, m_otherOut, before.size() + 2);
        printed.removeIf([&before](const QString &pdf) { return before.contains(pdf); });
        QCOMPARE(printed.size(), 2);
        const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
        for (const QString &pdf : printed) {
            const QSizeF page = PageSize(pdf);
            // Turned or not: the map prints landscape.
            const bool isA5 = (qAbs(page.width() - a5.width()) < 2 && qAbs(page.height() - a5.height()) < 2) ||
                              (qAbs(page.width() - a5.height()) < 2 && qAbs(page.height() - a5.width()) < 2);
            QVERIFY2(isA5, qPrintable(u"%1: %2 x %3 pt"_s.arg(pdf).arg(page.width()).arg(page.height())));
        }
    }

    // A printer that accepts no jobs: the user is told with the print system's reason,
    // and nothing comes out.
    void refusedJobIsReported()
    {
        QCOMPARE(QProcess::execute(u"cupsreject"_s, {u"-r"_s, u"closed for the test"_s, m_default}), 0);
        const auto reopen = qScopeGuard([this] { QProcess::execute(u"cupsaccept"_s, {m_default}); });
        const qsizetype before = Pdfs(m_defaultOut).size();
        Scene s;
        s.f.prompts.printCopies = {2};
        s.main.MenuAction(u"Print_Memo"_s)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        // One message: the second copy is not tried after the first was refused.
        QCOMPARE(s.f.prompts.Kinds(), (QStringList{u"print"_s, u"message"_s}));
        const QString text = s.f.prompts.shown.last().text;
        QVERIFY2(text.startsWith(u"プリンターが印刷を受け付けませんでした。\n"_s), qPrintable(text));
        QVERIFY2(text.section(u'\n', 1).trimmed().size() > 5, qPrintable(text)); // the reason
        QTest::qWait(2000);
        QCOMPARE(Pdfs(m_defaultOut).size(), before);
    }
};

QTEST_MAIN(TestCupsPrint)
#include "test_cups_print.moc"
