// The soak: thousands of random user actions on the real main window and its child
// windows, from a seed (NIMBORA_SOAK_SEED, NIMBORA_SOAK_STEPS). The run must not crash,
// and what the user sees must hold together:
//  - after every action, every open sheet and the memo show what the user last saw in
//    them, except the one window the action typed into (a window switch, a save, closing
//    and opening windows lose nothing and invent nothing);
//  - after every save, the file read back holds exactly what the windows showed when the
//    save was asked for (closed windows: what they showed when they were last open),
//    and a save the file cannot take (a character cp932 lacks, a ".BMP" name) leaves the
//    old file as it was and says why;
//  - the companion picture is beside the document, recorded in it, a copy of the work
//    picture, holds no plotted data, and under a fresh plot of the saved data it is what
//    the map window in front shows;
//  - the document's path is the file last saved or opened, and every open window's
//    caption names it.
// A failure names the seed, the step and the last actions; a crash prints them too.
#include "app/AppTestFixture.h"

#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "document/DocumentFile.h"
#include "document/SheetVocabulary.h"
#include "document/WorkPicture.h"
#include "mapwin/ui/MapWindow.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"
#include "services/DocumentView.h"
#include "support/ShownDocument.h"
#include "support/SoakDriver.h"
#include "support/SoakLog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 kDefaultSeed = 20261213;
constexpr int kDefaultSteps = 2000;

QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HasUnsavable(const WeatherDocument &doc)
{
    auto bad = [](const QString &text) {
        for (const QChar c : SoakDriver::UnsavableCharacters()) {
            if (text.contains(c))
                return true;
        }
        return false;
    };
    for (const QString &h : doc.ReportHeader) {
        if (bad(h))
            return true;
    }
    return bad(doc.memo); // the grids take no such characters
}

// The file names the program refuses to save under, whatever the document holds.
bool RefusedName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(u".bmp"_s, Qt::CaseInsensitive))
        return true;
    for (const QChar c : SoakDriver::UnsavableCharacters()) {
        if (name.contains(c))
            return true;
    }
    return false;
}

// Pixels of the plotted layer's colour, which no hand tool draws with. (The base map is
// part of the stored picture.)
int PlottedPixels(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            n += (line[x] | 0xff000000u) == kDrawingColour ? 1 : 0;
    }
    return n;
}

int DifferentPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) | 0xff000000u) != (b.pixel(x, y) | 0xff000000u) ? 1 : 0;
    }
    return n;
}

int EnvironmentInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    // The real program state: every window but the browser, over the installed data files.
    struct Program
    {
        AppTestFixture f;
        std::unique_ptr<MainWindow> main;
        QStringList documentNames;

        Program()
        {
            Workspace &ws = f.workspace;
            QDir().mkpath(ws.folders.DataFolder());
            const QDir installed(QCoreApplication::applicationDirPath() + u"/data"_s);
            for (const QString &name : installed.entryList(QDir::Files))
                QFile::copy(installed.filePath(name), ws.folders.DataFile(name));
            ws.folders.EnsureWorkFolders();
            ClearWorkPicture(ws.folders);
            ws.values.TenkizuFolder = ws.folders.TenkizuFolder();
            ws.values.DocumentPath = ws.folders.DefaultDocumentPath();
            RegisterAppWindows(f.ctx);
            main = std::make_unique<MainWindow>(f.ctx);
            main->resize(1100, 800);
            main->show();
            if (!QTest::qWaitForWindowActive(main.get()))
                qWarning("main window not active");

            const QString data = ws.folders.DocumentFolder();
            QDir().mkpath(data + u"/sub フォルダ"_s);
            documentNames = {ws.values.DocumentPath,
                             data + u"/soak1.nbf"_s,
                             data + u"/soak2.nbf"_s,
                             data + u"/天気図\u3000２.nbf"_s,
                             data + u"/sub フォルダ/メモ.nbf"_s,
                             data + u"/soak3"_s,
                             data + u"/café.nbf"_s,
                             data + u"/picture.BMP"_s};
        }
    };

    // The oracle: what the user last saw of every part of the document.
    struct Run
    {
        Program &p;
        SoakDriver driver;
        WeatherDocument seen;
        QString path; // the document's file as the user was last told
        int saves = 0, refusedSaves = 0, opens = 0, news = 0, mapChecks = 0;
        QString failure;

        Run(Program &program, quint32 seed)
            : p(program), driver(*program.main, program.f.ctx, program.f.prompts, seed, program.documentNames),
              path(program.f.workspace.values.DocumentPath)
        {}

        void Fail(const QString &what)
        {
            if (failure.isEmpty())
                failure = what;
        }

        // What happened to the questions and dialogs of the step.
        void CheckPrompts(const SoakAction &a)
        {
            ScriptedPrompts &prompts = p.f.prompts;
            if (!prompts.unexpected.isEmpty())
                Fail(u"a question or dialog nobody expected: "_s + prompts.unexpected.join(u"; "_s));
            // After the save question the command may stop before its own dialog.
            const bool leftOver = !prompts.answers.isEmpty() || !prompts.fileNames.isEmpty();
            if (leftOver && a.question == SoakAction::Answer::NotAsked)
                Fail(u"an expected question or dialog did not come"_s);
            prompts.unexpected.clear();
            prompts.answers.clear();
            prompts.fileNames.clear();
        }

        bool ErrorShownSince(qsizetype shownBefore) const
        {
            const auto &shown = p.f.prompts.shown;
            for (qsizetype i = qMin(shownBefore, shown.size()); i < shown.size(); ++i) {
                if (shown[i].kind == u"message" && shown[i].icon == Prompts::Icon::Exclamation)
                    return true;
            }
            return false;
        }

        // A save was asked for: did the file get exactly what the windows showed?
        // workBefore: the work picture's bytes before the action; mapWasOpen: the map window
        // was open then.
        bool CheckSave(const SoakAction &a, const WeatherDocument &shown, qsizetype shownBefore,
                       const QByteArray &workBefore, bool mapWasOpen)
        {
            const bool refused = HasUnsavable(shown) || RefusedName(a.savedFile);
            if (refused) {
                ++refusedSaves;
                if (BytesOf(a.savedFile) != a.savedFileBefore)
                    Fail(u"a refused save changed "_s + a.savedFile);
                if (!ErrorShownSince(shownBefore))
                    Fail(u"a refused save told the user nothing"_s);
                return false;
            }
            ++saves;
            WeatherDocument readBack;
            const ReadResult result = ReadDocumentData(readBack, a.savedFile);
            if (result.outcome != ReadResult::Read) {
                Fail(u"the saved file does not read back: "_s + result.message + u" "_s + result.detail);
                return true;
            }
            if (const QStringList diff = ShownDocument::Differences(shown, readBack); !diff.isEmpty())
                Fail(u"the saved file differs from what the windows showed (shown / file):\n  "_s +
                     diff.join(u"\n  "_s));
            CheckPicture(a, readBack, workBefore, mapWasOpen);
            return true;
        }

        void CheckPicture(const SoakAction &a, WeatherDocument &readBack, const QByteArray &workBefore, bool mapWasOpen)
        {
            const QString &documentPath = a.savedFile;
            const QString picturePath = FormPicturePath(documentPath);
            if (QFileInfo(readBack.PicturePath).fileName() != QFileInfo(picturePath).fileName())
                Fail(u"the document records the picture "_s + readBack.PicturePath + u", not "_s + picturePath);
            const QByteArray picture = BytesOf(picturePath);
            if (!IsCompleteBitmap(picture)) {
                Fail(u"no complete companion picture beside "_s + documentPath);
                return;
            }
            // A command that goes on to a new or opened document replaces the work picture
            // after saving; without a map window the save itself did not touch it.
            const bool replaced = a.document != SoakAction::Document::Kept || a.replacesPicture;
            // A map window that closes after the save (Close, the exit) stores the picture
            // once more; the plotted layer it takes off takes the hand drawing under it along.
            const bool storedAgain = mapWasOpen && !p.main->ChildWindow(u"Form6"_s);
            if (!replaced && !storedAgain && picture != BytesOf(p.f.workspace.folders.WorkPicturePath()))
                Fail(u"the companion picture is not the work picture"_s);
            if (replaced && !mapWasOpen && picture != workBefore)
                Fail(u"the companion picture is not the work picture as it was"_s);
            QImage image;
            image.loadFromData(picture, "BMP");
            if (const int n = PlottedPixels(image); n > 0)
                Fail(u"the saved picture holds %1 pixels of plotted data"_s.arg(n));

            // The map window in front shows that picture under a plot of the saved data. (One
            // behind the active sheet shows the data as it was when it was last left; it loads
            // the work picture again when it comes to the front.)
            auto *map = qobject_cast<MapWindow *>(p.main->ChildWindow(u"Form6"_s));
            if (!map || replaced || !map->IsActiveMap())
                return;
            ++mapChecks;
            RasterCanvas expected(image.convertToFormat(QImage::Format_RGB32));
            const Folders &folders = p.f.workspace.folders;
            PlotWeatherMap(expected, readBack,
                           {folders.DataFile(u"JAPANMAP.DAT"_s), folders.DataFile(u"OBSV_PT2.DAT"_s)}, 1,
                           kDrawingColour);
            if (const int n = DifferentPixels(expected.Image(), map->Canvas().Image()); n != 0)
                Fail(u"the map window shows %1 pixels other than the saved picture under the saved data"_s.arg(n));
        }

        // The document's path, and every open document window names it in its caption.
        void CheckCaptions()
        {
            if (p.f.workspace.values.DocumentPath != path)
                Fail(u"the document path is %1, not %2"_s.arg(p.f.workspace.values.DocumentPath, path));
            const std::pair<const char16_t *, QString> windows[] = {{u"Form1", SheetVocabulary::kStationSheet},
                                                                    {u"Form2", SheetVocabulary::kShipSheet},
                                                                    {u"Form3", SheetVocabulary::kFisherySheet},
                                                                    {u"Form6", SheetVocabulary::kMapWindow},
                                                                    {u"frmDocument", SheetVocabulary::kMemoWindow}};
            for (const auto &[name, caption] : windows) {
                const QWidget *window = p.main->ChildWindow(QString::fromUtf16(name));
                if (window && window->parentWidget() && !window->parentWidget()->isHidden() &&
                    window->windowTitle() != DocumentCaption(caption, path))
                    Fail(u"the caption of %1 is \"%2\""_s.arg(QString::fromUtf16(name), window->windowTitle()));
            }
        }

        // Every open window shows what the user last saw in it, but the one typed into.
        void CheckWindows(const QString &edited)
        {
            WeatherDocument shown = seen;
            const QStringList open = ShownDocument::OpenWindows(*p.main);
            for (const QString &window : open)
                ShownDocument::ReadWindow(*p.main, window, shown);
            for (const QString &window : open) {
                if (window == edited)
                    continue;
                if (const QStringList diff = ShownDocument::Differences(seen, shown, window); !diff.isEmpty())
                    Fail(window + u" no longer shows what it showed (before / now):\n  "_s + diff.join(u"\n  "_s));
            }
            seen = shown;
        }

        void Step(int step)
        {
            const qsizetype shownBefore = p.f.prompts.shown.size();
            const QByteArray workBefore = BytesOf(p.f.workspace.folders.WorkPicturePath());
            const bool mapWasOpen = p.main->ChildWindow(u"Form6"_s) != nullptr;
            const SoakAction a = driver.Step();
            SoakLog::Record(step, a.what);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            CheckPrompts(a);
            // Keys reach the windows only while the main window is the active one.
            if (QApplication::activeWindow() != p.main.get())
                Fail(u"the main window is not the active window after: "_s + a.what);

            bool saved = false;
            const bool saveAsked = !a.savedFile.isEmpty();
            if (saveAsked)
                saved = CheckSave(a, seen, shownBefore, workBefore, mapWasOpen);
            if (saved)
                path = a.savedFile; // a refused save leaves the document where it was
            const bool goesOn = a.question == SoakAction::Answer::NotAsked || a.question == SoakAction::Answer::No ||
                                (a.question == SoakAction::Answer::Yes && saved);
            if (goesOn && a.document == SoakAction::Document::Emptied) {
                ++news;
                seen = WeatherDocument();
                path = p.f.workspace.folders.DefaultDocumentPath();
            } else if (goesOn && a.document == SoakAction::Document::Opened && !a.openedFile.isEmpty()) {
                WeatherDocument opened;
                if (ReadDocumentData(opened, a.openedFile).GoOn()) {
                    ++opens;
                    seen = opened;
                    path = a.openedFile; // a file that cannot be read changes nothing
                }
            }
            CheckWindows(a.edited);
            CheckCaptions();
            // Keep the record short; only each step's own prompts matter.
            if (p.f.prompts.shown.size() > 1000)
                p.f.prompts.shown.clear();
        }
    };

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void soak()
    {
        const auto seed = quint32(EnvironmentInt("NIMBORA_SOAK_SEED", int(kDefaultSeed)));
        const int steps = EnvironmentInt("NIMBORA_SOAK_STEPS", kDefaultSteps);
        SoakLog::Begin(seed, steps);
        qInfo("soak: seed %u, %d steps", unsigned(seed), steps);

        Program program;
        Run run(program, seed);

        // A window that waits for the user (a stray modal box) would stop the run for good.
        QString strayModal;
        QTimer watchdog;
        watchdog.setInterval(250);
        QObject::connect(&watchdog, &QTimer::timeout, [&strayModal] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                strayModal = modal->objectName() + u" "_s + modal->windowTitle();
                modal->reject();
            }
        });
        watchdog.start();

        QElapsedTimer clock;
        clock.start();
        int step = 0;
        for (; step < steps && run.failure.isEmpty() && strayModal.isEmpty(); ++step) {
            run.Step(step);
            if ((step + 1) % 5000 == 0)
                qInfo("soak: %d steps in %lld ms", step + 1, qlonglong(clock.elapsed()));
        }
        if (!strayModal.isEmpty())
            run.Fail(u"a modal window stayed open: "_s + strayModal);

        // The end: the exit question answered Yes saves what the windows show and closes
        // them all; when that save is refused, the program stays and No closes it.
        if (run.failure.isEmpty()) {
            SoakAction exit;
            exit.what = u"exit [Yes, exit.nbf]"_s;
            exit.question = SoakAction::Answer::Yes;
            exit.savedFile = program.f.workspace.folders.DocumentFolder() + u"/exit.nbf"_s;
            SoakLog::Record(step, exit.what);
            const qsizetype shownBefore = program.f.prompts.shown.size();
            const QByteArray workBefore = BytesOf(program.f.workspace.folders.WorkPicturePath());
            const bool mapWasOpen = program.main->ChildWindow(u"Form6"_s) != nullptr;
            program.f.prompts.answers = {Prompts::Answer::Yes};
            program.f.prompts.fileNames = {exit.savedFile};
            program.main->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (run.CheckSave(exit, run.seen, shownBefore, workBefore, mapWasOpen)) {
                if (program.main->isVisible())
                    run.Fail(u"the program stayed open after its document was saved on exit"_s);
            } else {
                if (!program.main->isVisible())
                    run.Fail(u"the program ended although saving on exit was refused"_s);
                program.f.prompts.answers = {Prompts::Answer::No};
                program.main->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        qInfo("soak: %d steps in %lld ms; %d saves checked, %d refused as expected, %d opens, %d new documents, "
              "%d map checks",
              step, qlonglong(clock.elapsed()), run.saves, run.refusedSaves, run.opens, run.news, run.mapChecks);
        if (!run.failure.isEmpty())
            QFAIL(qPrintable(run.failure + u"\n"_s + SoakLog::Report()));
        QVERIFY(run.saves > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
