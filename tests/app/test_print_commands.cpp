// The print menu's text commands: the dialog, one job per copy, the open window stored first.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "plot/PrintPainter.h"
#include "sheets/MemoWindow.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QAction>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;

// Each print command runs against a real main window whose job sender is replaced, so the test
// collects the jobs instead of printing them, and a scripted failure text can be returned.
class TestPrintCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    // Builds the fixture and the main window, registers the memo window, installs the collecting
    // job sender and shows the window, in that order, before any test step runs.
    struct Scene
    {
        AppTestFixture f;
        MainWindow main{f.ctx};
        // The sender appends the lines of every job it gets, so the size of this list is the
        // number of jobs sent.
        QList<PrintLines> jobs;
        // The sender returns this text; aFailedJobIsReportedOnce sets a non-empty text to make the
        // first job fail with it.
        QString failWith;

        Scene()
        {
            // Registers frmDocument as a child window whose factory makes a MemoWindow, so
            // ShowWindow and ChildWindow can find it by that name.
            f.ctx.windows.Register(u"frmDocument"_s,
                                   {WindowRegistry::Kind::Child, [this] { return new MemoWindow(f.ctx); }, {}});
            main.Printing().SetJobSender([this](QPrinter &, const PrintLines &lines) {
                jobs << lines;
                return failWith;
            });
            main.show();
        }
        ~Scene()
        {
            // Scripts No for a save question raised while closing, so closing a changed document
            // does not wait on an unanswered prompt.
            f.prompts.answers = {Prompts::Answer::No};
            main.close();
        }
    };

    // Takes the text of the last item of the last line, or an empty string when that line has no
    // items; lines must not be empty.
    static QString lastText(const PrintLines &lines)
    {
        return lines.last().items.isEmpty() ? QString() : lines.last().items.last().text;
    }

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void copiesAreSeparateJobs_data()
    {
        QTest::addColumn<int>("copies");
        // Zero copies is what the print dialog gives when cancelled: no job at all, but the dialog
        // was still asked.
        QTest::newRow("cancelled") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void copiesAreSeparateJobs()
    {
        QFETCH(int, copies);
        Scene s;
        s.f.prompts.printCopies = {copies};
        s.main.MenuAction(u"Print_All"_s)->trigger();
        QCOMPARE(s.jobs.size(), copies);
        // The print dialog is the only prompt, however many copies there are.
        QCOMPARE(s.f.prompts.Kinds(), QStringList{u"print"_s});
        // Every copy is a separate job with exactly the same lines as the first.
        for (const PrintLines &job : s.jobs)
            QCOMPARE(job, s.jobs.first());
    }

    // The memo as shown is printed, not what the document held before.
    void theOpenMemoIsStoredFirst()
    {
        Scene s;
        s.main.ShowWindow(u"frmDocument"_s);
        auto *memo = qobject_cast<MemoWindow *>(s.main.ChildWindow(u"frmDocument"_s));
        // The text is only in the window's box; the document's memo has not been set yet.
        memo->TextBox()->setPlainText(u"印刷直前の入力"_s);
        s.f.prompts.printCopies = {1};
        s.main.MenuAction(u"Print_Memo"_s)->trigger();
        QCOMPARE(s.jobs.size(), 1);
        QCOMPARE(lastText(s.jobs.first()), u"印刷直前の入力"_s);
        // The document's memo now holds the typed text too, so the command stored the window
        // before it printed.
        QCOMPARE(s.f.workspace.document.memo, u"印刷直前の入力"_s);
    }

    void aFailedJobIsReportedOnce()
    {
        Scene s;
        s.failWith = u"プリンターが見つかりません。"_s;
        s.f.prompts.printCopies = {3};
        s.main.MenuAction(u"Print_Kakuti"_s)->trigger();
        // Of the three copies, only the first, failing job is sent.
        QCOMPARE(s.jobs.size(), 1);
        QCOMPARE(s.f.prompts.Kinds(), (QStringList{u"print"_s, u"message"_s}));
        QCOMPARE(s.f.prompts.shown.last().text, u"プリンターが見つかりません。"_s);
    }

    // The dialog's print to a file: the print in a PDF at the chosen name, one job whatever
    // the copies (the further jobs would write the same file again).
    void printToAFileWritesOnePdf()
    {
        Scene s;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"気象メモ.pdf"_s);
        // Applied as the user's dialog choices: no printer name, PDF format and the file path.
        s.f.prompts.printSettings = [&pdf](QPrinter &printer) { // as the dialog's "Print to File (PDF)"
            printer.setPrinterName(QString());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        QStringList files;
        // Records the file each job writes to and paints the lines for real.
        s.main.Printing().SetJobSender([&files](QPrinter &printer, const PrintLines &lines) {
            files << printer.outputFileName();
            return PrintPainter::PaintLines(printer, lines);
        });
        s.f.workspace.document.memo = u"一行"_s;
        s.f.prompts.printCopies = {2};
        s.main.MenuAction(u"Print_Memo"_s)->trigger();
        QCOMPARE(s.f.prompts.Kinds(), QStringList{u"print"_s});
        // Two copies but a single job, to the chosen file.
        QCOMPARE(files, QStringList{pdf});
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is missing (tools/setup-debian.sh installs poppler-utils)");
        QProcess text;
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(text.waitForFinished(30000));
        // Whitespace is removed because pdftotext may break the printed text into lines or spaced
        // words.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(u"\\s"_s));
        QVERIFY2(printed.contains(u"気象メモ"_s) && printed.contains(u"一行"_s), qPrintable(printed));
    }

    // With the PDF writer of the print system the job's pages are really painted.
    void aRealJobToAFile()
    {
        Scene s;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"memo.pdf"_s);
        // Here the sender itself sets PDF output, with no dialog settings involved.
        s.main.Printing().SetJobSender([pdf](QPrinter &printer, const PrintLines &lines) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return PrintPainter::PaintLines(printer, lines);
        });
        s.f.workspace.document.memo = u"一行"_s;
        s.f.prompts.printCopies = {1};
        s.main.MenuAction(u"Print_Memo"_s)->trigger();
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
};

QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
