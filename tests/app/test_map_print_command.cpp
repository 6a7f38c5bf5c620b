// The map print as the shell runs it: the wait window's message on the screen before the
// work starts, and every copy printed with the printer as the print dialog left it (its
// paper and other settings, or a PDF file).
#include "app/AppTestFixture.h"

#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "app/MapPrintCommand.h"
#include "document/WorkPicture.h"
#include "support/PlotFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {
// The settings of a printer that the print dialog can change, as one comparable text.
QString Settings(const QPrinter &printer)
{
    return u"paper %1, colour %2, duplex %3, tray %4, %5 dpi, printer '%6', file '%7'"_s
        .arg(printer.pageLayout().pageSize().key())
        .arg(int(printer.colorMode()))
        .arg(int(printer.duplex()))
        .arg(int(printer.paperSource()))
        .arg(printer.resolution())
        .arg(printer.printerName(), printer.outputFileName());
}

struct Scene
{
    AppTestFixture f;
    MainWindow main{f.ctx};

    Scene()
    {
        QDir().mkpath(f.workspace.folders.DataFolder());
        PlotFixture data(f.workspace.folders.DataFolder());
        ClearWorkPicture(f.workspace.folders);
        RegisterAppWindows(f.ctx);
        main.resize(1000, 700);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qWarning("main window not exposed");
    }
    ~Scene()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }
    void Print(int copies)
    {
        f.prompts.printCopies = {copies};
        main.MenuAction(u"Print_Tenkizu"_s)->trigger();
        if (main.MapPrinting().PrintPending())
            main.MapPrinting().OnTimer(); // as the main window's timer does a moment later
    }
};

// Counts the paint events of the wait window's message label. The window's first exposure
// arrives late, as under a window manager that frames and maps a new window a moment after
// it was asked to.
class WaitWindowWatch : public QObject
{
public:
    int paints = 0;
    static constexpr int kExposureDelayMs = 300;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->objectName() == u"Label1"_s && widget->window()->objectName() == u"Form4"_s)
                ++paints;
        } else if (event->type() == QEvent::Expose && !m_heldBack) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && IsWaitWindow(window)) {
                m_heldBack = true;
                QTimer::singleShot(kExposureDelayMs, window, [window] {
                    QExposeEvent late(QRect(QPoint(), window->size()));
                    QCoreApplication::sendEvent(window, &late);
                });
                return true;
            }
        }
        return false;
    }

private:
    static bool IsWaitWindow(const QWindow *window)
    {
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window && top->objectName() == u"Form4"_s)
                return true;
        }
        return false;
    }
    bool m_heldBack = false;
};
} // namespace

class TestMapPrintCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    // The work (opening the map window, storing and plotting) keeps the event loop away
    // until the map is ready: the message must have been painted before it starts.
    void waitMessageIsPaintedBeforeTheWork()
    {
        Scene s;
        WaitWindowWatch watch;
        qApp->installEventFilter(&watch);
        const WindowRegistry::Entry *registered = s.f.ctx.windows.Find(u"Form6"_s);
        QVERIFY(registered);
        const WindowRegistry::Entry map = *registered;
        int paintsWhenTheWorkBegan = -1;
        QString message;
        s.f.ctx.windows.Register(u"Form6"_s, {map.kind,
                                              [&] {
                                                  paintsWhenTheWorkBegan = watch.paints;
                                                  for (QWidget *top : QApplication::topLevelWidgets()) {
                                                      if (top->objectName() == u"Form4"_s && top->isVisible())
                                                          if (auto *label = top->findChild<QLabel *>(u"Label1"_s))
                                                              message = label->text();
                                                  }
                                                  return map.create();
                                              },
                                              map.onMenuCommand});
        s.Print(0);
        qApp->removeEventFilter(&watch);
        QCOMPARE(message, u"天気図印刷データ処理中です。しばらくお待ちください。"_s);
        QVERIFY2(paintsWhenTheWorkBegan > 0, qPrintable(QString::number(paintsWhenTheWorkBegan)));
    }

    // Paper, colour, duplex, tray and resolution chosen in the dialog reach every copy.
    void everyCopyHasTheDialogsSettings()
    {
        Scene s;
        QString chosen;
        s.f.prompts.printSettings = [&chosen](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setColorMode(QPrinter::GrayScale);
            printer.setDuplex(QPrinter::DuplexLongSide);
            printer.setPaperSource(QPrinter::Manual);
            printer.setResolution(300);
            chosen = Settings(printer);
        };
        QStringList jobs;
        s.main.MapPrinting().SetJobSender([&jobs](QPrinter &printer, const QImage &) {
            jobs << Settings(printer);
            return QString();
        });
        s.Print(2);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(jobs, (QStringList{chosen, chosen}));
        QVERIFY2(chosen.startsWith(u"paper A5,"_s), qPrintable(chosen));
    }

    // The dialog's print to a file: the map in a PDF at the chosen name, one job whatever
    // the copies (the further jobs would write the same file again).
    void printToAFileWritesOnePdf()
    {
        Scene s;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"天気図.pdf"_s);
        s.f.prompts.printSettings = [&pdf](QPrinter &printer) { // as the dialog's "Print to File (PDF)"
            printer.setPrinterName(QString());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        int jobs = 0;
        s.main.MapPrinting().SetJobSender([&jobs](QPrinter &printer, const QImage &picture) {
            ++jobs;
            return MapPrintCommand::PrintFittedMap(printer, picture);
        });
        s.Print(3);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QVERIFY2(s.f.prompts.Kinds() == QStringList{u"print"_s}, qPrintable(s.f.prompts.Kinds().join(u", "_s)));
        QCOMPARE(jobs, 1);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("pdfinfo is missing (tools/setup-debian.sh installs poppler-utils)");
        QProcess info;
        info.start(u"pdfinfo"_s, {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(text));
    }
};

QTEST_MAIN(TestMapPrintCommand)
#include "test_map_print_command.moc"
