// New, Open, Close, Save and Save As on a main window with document windows: which question
// was asked, which file was written, which windows are open and active afterwards.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/PairCommit.h"
#include "document/WorkPicture.h"
#include "services/DocumentView.h"
#include "sheets/MemoWindow.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A document window standing in for a sheet: it shows one field of the document (the
// entrant's name for "Form1", the first ship's latitude for the others).
class FieldView : public QWidget, public DocumentView
{
public:
    // The name decides which field the view shows and sets its title; the code is stored as the
    // active window code while the view is active.
    FieldView(AppContext &ctx, const QString &name, const QString &code) : m_ctx(ctx), m_name(name), m_code(code)
    {
        setWindowTitle(name);
    }
    // Tests set this directly to stand for typed text, and read it to see what was loaded.
    QString shown;
    int loads = 0;
    int stores = 0;

    // Form1 shows the first header field; any other name shows the text of the first field of the
    // first ship.
    void LoadFromDocument() override
    {
        ++loads;
        shown = m_name == u"Form1"_s ? m_ctx.workspace.document.ReportHeader[0]
                                     : m_ctx.workspace.document.ships[0].fields[0].text();
    }
    // Writes back into the same field that LoadFromDocument reads.
    void StoreIntoDocument() override
    {
        ++stores;
        if (m_name == u"Form1"_s)
            m_ctx.workspace.document.ReportHeader[0] = shown;
        else
            m_ctx.workspace.document.ships[0].fields[0] = shown;
    }
    // The title is built by DocumentCaption from the current path, so tests can compare titles
    // with DocumentCaption called on the path they expect.
    void UpdateCaption() override { setWindowTitle(DocumentCaption(m_name, m_ctx.workspace.values.DocumentPath)); }

protected:
    // The view gets its MDI frame only when it is reparented, so the connection to the frame's
    // state is made on ParentChange.
    bool event(QEvent *e) override
    {
        // Activation fills the window, deactivation stores it, as the sheets do.
        if (e->type() == QEvent::ParentChange) {
            if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
                connect(frame, &QMdiSubWindow::windowStateChanged, this,
                        [this](Qt::WindowStates was, Qt::WindowStates now) {
                            // Gaining activation loads the field, retitles the view and records
                            // its code; losing activation stores the field and clears the code.
                            if (now.testFlag(Qt::WindowActive) && !was.testFlag(Qt::WindowActive)) {
                                LoadFromDocument();
                                UpdateCaption();
                                m_ctx.workspace.values.ActiveWindowCode = m_code;
                            } else if (!now.testFlag(Qt::WindowActive) && was.testFlag(Qt::WindowActive)) {
                                StoreIntoDocument();
                                m_ctx.workspace.values.ActiveWindowCode.clear();
                            }
                        });
        }
        return QWidget::event(e);
    }
    // Closing also stores, so text typed into an open view stays in the document after File Close.
    void closeEvent(QCloseEvent *e) override
    {
        StoreIntoDocument();
        QWidget::closeEvent(e);
    }

private:
    AppContext &m_ctx;
    QString m_name;
    QString m_code;
};

// Members are built in order: the fixture first, then the list, then the main window on the
// fixture's context.
struct Scene
{
    AppTestFixture f;
    QStringList closed; // windows in the order they closed; outlives the windows
    MainWindow main{f.ctx};

    Scene()
    {
        // Each factory makes a fresh FieldView and adds its name to the list when that view is
        // destroyed.
        for (const auto &[name, code] : {std::pair{u"Form1"_s, u"1"_s}, std::pair{u"Form2"_s, u"2"_s}}) {
            f.ctx.windows.Register(name, {WindowRegistry::Kind::Child,
                                          [this, name = name, code = code] {
                                              auto *view = new FieldView(f.ctx, name, code);
                                              QObject::connect(view, &QObject::destroyed,
                                                               [this, name] { closed << name; });
                                              return view;
                                          },
                                          {}});
        }
        // The memo window is registered as frmDocument; the tests use it as the memo.
        f.ctx.windows.Register(u"frmDocument"_s,
                               {WindowRegistry::Kind::Child, [this] { return new MemoWindow(f.ctx); }, {}});
        // The work picture is cleared before the main window is shown.
        ClearWorkPicture(f.workspace.folders);
        main.resize(900, 700);
        main.show();
    }
    ~Scene()
    {
        // Answering No to any save question at the end keeps the close from saving or stopping.
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }
    // Null when the window is not open or is not a FieldView.
    FieldView *view(const QString &name) const { return dynamic_cast<FieldView *>(main.ChildWindow(name)); }
    QString active() const
    {
        const QMdiSubWindow *sub = main.MdiArea()->activeSubWindow();
        // Empty when no subwindow is active.
        return sub ? sub->widget()->objectName() : QString();
    }
    void run(const QString &item) { main.MenuAction(item)->trigger(); }
    // Windows deleted later stay alive until deferred deletes are processed; without this, closed
    // windows are still found and the closed list is incomplete.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    bool enabled(const QString &item) const { return main.MenuAction(item)->isEnabled(); }
};

// A saved document on disk with the given entrant and a red dot in its drawing.
QString writeDocument(Scene &s, const QString &fileName, const QString &entrant)
{
    // Saves a document with the given entrant, a memo and an 800 by 540 black drawing with a red
    // pixel at (10, 10); returns an empty path if the save fails.
    WeatherDocument doc;
    doc.ReportHeader[0] = entrant;
    doc.memo = u"メモ"_s;
    QImage picture(800, 540, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(10, 10, qRgb(255, 0, 0));
    const QString pictureFile = s.f.dir.path() + u"/drawing.bmp"_s;
    picture.save(pictureFile, "BMP");
    const QString path = s.f.dir.path() + u"/"_s + fileName;
    // SaveDocument returns error text, and empty text means the document and picture were written.
    if (!SaveDocument(doc, path, pictureFile).isEmpty())
        return {};
    return path;
}
} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void newAsksUnlessClosedThenShowsTheEmptyStationSheet_data()
    {
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<bool>("done");
        // After Close, New asks nothing; otherwise No discards the changes and Cancel stops New.
        QTest::newRow("after Close: no question") << true << QList<Prompts::Answer>{} << true;
        QTest::newRow("No") << false << QList<Prompts::Answer>{Prompts::Answer::No} << true;
        QTest::newRow("Cancel") << false << QList<Prompts::Answer>{Prompts::Answer::Cancel} << false;
    }
    void newAsksUnlessClosedThenShowsTheEmptyStationSheet()
    {
        QFETCH(bool, closedBefore);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(bool, done);
        Scene s;
        // A previous entrant and path, so the reset made by New can be seen.
        s.f.workspace.document.ReportHeader[0] = u"前の人"_s;
        s.f.workspace.values.DocumentPath = u"/elsewhere/old.nbf"_s;
        if (closedBefore) {
            s.f.workspace.values.DocumentClosed = true;
            // The menus are told as well, as File Close would do, so they match the closed state.
            s.f.ctx.menus->DocumentClosed();
        } else {
            // An open Form2 with the document still open makes New ask its save question.
            s.main.ShowWindow(u"Form2"_s);
        }
        s.f.prompts.answers = answers;
        s.run(u"mnuFileNew"_s);
        s.settle();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        // One prompt per scripted answer, which is none after Close.
        QCOMPARE(s.f.prompts.shown.size(), answers.size());
        if (!done) {
            // Cancel leaves the document and its windows untouched.
            QCOMPARE(s.f.workspace.document.ReportHeader[0], u"前の人"_s);
            QVERIFY(s.view(u"Form2"_s));
            return;
        }
        QCOMPARE(s.f.workspace.document.ReportHeader[0], QString());
        // New points the document at the default path and leaves only the empty Form1 open and
        // active.
        QCOMPARE(s.f.workspace.values.DocumentPath, s.f.workspace.folders.DefaultDocumentPath());
        QVERIFY(!s.view(u"Form2"_s));
        QCOMPARE(s.active(), u"Form1"_s);
        QCOMPARE(s.view(u"Form1"_s)->shown, QString());
        QVERIFY(!s.f.workspace.values.DocumentClosed);
        // New reopens the document, so these file commands are enabled again.
        for (const QString &item : {u"mnuFileSave"_s, u"mnuFileSaveAs"_s, u"mnuFilePrint"_s, u"mnuFileClose"_s})
            QVERIFY(s.enabled(item));
    }

    void closeStoresTheSheetsAndDisablesTheMenus()
    {
        Scene s;
        // Form1 is shown last and is active; it closes first, then Form2.
        s.main.ShowWindow(u"Form2"_s);
        s.main.ShowWindow(u"Form1"_s);
        s.view(u"Form1"_s)->shown = u"入力中"_s;
        s.f.prompts.answers = {Prompts::Answer::No};
        s.run(u"mnuFileClose"_s);
        s.settle();
        QCOMPARE(s.closed, (QStringList{u"Form1"_s, u"Form2"_s}));
        QCOMPARE(s.f.workspace.document.ReportHeader[0], u"入力中"_s); // kept in memory
        QVERIFY(s.f.workspace.values.DocumentClosed);
        // With the document closed, every command that needs a document is disabled.
        for (const QString &item : {u"mnuEdit"_s, u"mnuView"_s, u"Drawline"_s, u"mnuWindow"_s, u"mnuFileClose"_s,
                                    u"mnuFilePrint"_s, u"mnuFileSave"_s, u"mnuFileSaveAs"_s})
            QVERIFY2(!s.enabled(item), qPrintable(item));
        // The commands that do not need an open document stay enabled.
        for (const QString &item : {u"mnuFileNew"_s, u"mnuFileOpen"_s, u"mnuFileExit"_s, u"mnuManual"_s})
            QVERIFY2(s.enabled(item), qPrintable(item));

        // Yes, then a cancelled dialog: nothing saved, nothing closed.
        Scene t;
        t.main.ShowWindow(u"Form1"_s);
        t.f.prompts.answers = {Prompts::Answer::Yes};
        // An empty file name stands for a cancelled dialog.
        t.f.prompts.fileNames = {QString()};
        t.run(u"mnuFileClose"_s);
        QVERIFY(t.view(u"Form1"_s));
        QVERIFY(!t.f.workspace.values.DocumentClosed);
        // Nothing was written into the document folder.
        QVERIFY(QDir(t.f.workspace.folders.DocumentFolder()).entryList(QDir::Files).isEmpty());
    }

    void saveRightAfterStartUpWritesTheDefaultDocument()
    {
        Scene s;
        // Save needs no question or dialog here; it writes the default document and its picture
        // beside it.
        s.run(u"mnuFileSave"_s);
        QVERIFY(s.f.prompts.shown.isEmpty());
        QVERIFY(QFile::exists(s.f.workspace.folders.DefaultDocumentPath()));
        QVERIFY(QFile::exists(s.f.workspace.folders.DocumentFolder() + u"/weather1.BMP"_s));
    }

    // A failed save says why, and the document and its path stay as they were.
    void failedSaveAndSaveAsKeepThePath_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save") << u"mnuFileSave"_s;
        QTest::newRow("Save As") << u"mnuFileSaveAs"_s;
    }
    void failedSaveAndSaveAsKeepThePath()
    {
        QFETCH(QString, item);
        Scene s;
        const QString blocked = s.f.dir.path() + u"/blocked.nbf"_s; // a folder: cannot be written
        QVERIFY(QDir().mkpath(blocked));
        const QString good = s.f.dir.path() + u"/good.nbf"_s;
        // Save writes to the current path, so the path itself is the folder; Save As starts from a
        // good path and gets the folder from the dialog.
        if (item == u"mnuFileSave"_s) {
            s.f.workspace.values.DocumentPath = blocked;
        } else {
            s.f.workspace.values.DocumentPath = good;
            s.f.prompts.fileNames = {blocked};
        }
        const QString before = s.f.workspace.values.DocumentPath;
        s.main.ShowWindow(u"frmDocument"_s);
        s.main.ShowWindow(u"Form2"_s); // the active window, remembered and brought back
        s.run(item);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        // The last prompt is a message with a reason.
        QCOMPARE(s.f.prompts.shown.last().kind, u"message"_s);
        QVERIFY(!s.f.prompts.shown.last().text.isEmpty());
        QCOMPARE(s.f.workspace.values.DocumentPath, before);
        QCOMPARE(s.active(), u"Form2"_s);
        // The active window's title still names the old path.
        QCOMPARE(s.view(u"Form2"_s)->windowTitle(), DocumentCaption(u"Form2"_s, before));
    }

    // The same for a save asked for by the save question of New, Open and Close: the
    // command stops, and the windows still name the document where it is.
    void failedSaveFromTheQuestionKeepsThePath_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("New") << u"mnuFileNew"_s;
        QTest::newRow("Open") << u"mnuFileOpen"_s;
        QTest::newRow("Close") << u"mnuFileClose"_s;
    }
    void failedSaveFromTheQuestionKeepsThePath()
    {
        QFETCH(QString, item);
        Scene s;
        const QString blocked = s.f.dir.path() + u"/blocked.nbf"_s; // a folder: cannot be written
        QVERIFY(QDir().mkpath(blocked));
        // This file is never written, so the path staying put shows that the failed save changed
        // nothing.
        const QString before = s.f.dir.path() + u"/good.nbf"_s;
        s.f.workspace.values.DocumentPath = before;
        s.main.ShowWindow(u"Form2"_s);
        // Yes to the save question; any file dialog then returns the folder, which cannot be
        // written.
        s.f.prompts.answers = {Prompts::Answer::Yes};
        s.f.prompts.fileNames = {blocked};
        s.run(item);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.f.prompts.shown.last().kind, u"message"_s);
        // The command stopped: the path, the active window and its caption are all as before.
        QCOMPARE(s.f.workspace.values.DocumentPath, before);
        QCOMPARE(s.active(), u"Form2"_s);
        QCOMPARE(s.view(u"Form2"_s)->windowTitle(), DocumentCaption(u"Form2"_s, before));
    }

    // A save over a save that never finished (its document still under the pending name)
    // keeps that document aside and says where, from every way of saving; then it saves.
    void saveTellsWhereAnUnfinishedSaveWasKept_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save") << u"mnuFileSave"_s;
        QTest::newRow("Save As") << u"mnuFileSaveAs"_s;
        QTest::newRow("save question of New") << u"mnuFileNew"_s;
    }
    void saveTellsWhereAnUnfinishedSaveWasKept()
    {
        QFETCH(QString, item);
        Scene s;
        // A finished save of the same file.
        const QString path = writeDocument(s, u"weather1.nbf"_s, u"保存済み"_s);
        QVERIFY(!path.isEmpty());
        const QString unfinished = writeDocument(s, u"unfinished.nbf"_s, u"途中"_s);
        // A second saved document moved under the pending name stands for a save that never
        // finished.
        QVERIFY(QFile::rename(unfinished, PendingDocumentPath(path)));
        s.f.workspace.values.DocumentPath = path;
        s.f.prompts.answers = {Prompts::Answer::Yes};
        // Every route that asks for a file name gets the same path, so each one saves over the
        // unfinished save.
        s.f.prompts.fileNames = {path};
        s.run(item);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QVERIFY(!s.f.prompts.shown.isEmpty());
        QCOMPARE(s.f.prompts.shown.last().kind, u"message"_s);
        const ScriptedPrompts::Shown &notice = s.f.prompts.shown.last();
        // The notice has its own title and an information icon.
        QCOMPARE(notice.title, DocumentMessages::kKeptSaveTitle);
        QCOMPARE(notice.icon, Prompts::Icon::Information);
        // The unfinished document is kept in the same folder under a name that starts with the
        // document's stem.
        const QStringList kept = QDir(s.f.dir.path()).entryList({u"weather1-*.nbf"_s}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(notice.text.contains(kept.constFirst()), qPrintable(notice.text));
        WeatherDocument read;
        // The kept file reads as a document and holds the unfinished entrant.
        QCOMPARE(int(ReadDocumentData(read, s.f.dir.filePath(kept.constFirst())).outcome), int(ReadResult::Read));
        QCOMPARE(read.ReportHeader[0], u"途中"_s);
        // The pending name is gone.
        QVERIFY(!QFile::exists(PendingDocumentPath(path)));
        QCOMPARE(int(ReadDocumentData(read, path).outcome), int(ReadResult::Read));
        // The save then completed: the file holds the entrant of the document in memory.
        QCOMPARE(read.ReportHeader[0], s.f.workspace.document.ReportHeader[0]);
    }

    // Save As from the memo: the memo is in front again afterwards, also after a cancel.
    void saveAsBringsBackTheMemo_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("saved") << false;
        QTest::newRow("cancelled") << true;
    }
    void saveAsBringsBackTheMemo()
    {
        QFETCH(bool, cancel);
        Scene s;
        s.main.ShowWindow(u"Form1"_s);
        s.main.ShowWindow(u"frmDocument"_s);
        // While the memo is active, the active window code is "D".
        QCOMPARE(s.f.workspace.values.ActiveWindowCode, u"D"_s);
        const QString path = s.f.dir.path() + u"/as.nbf"_s;
        // An empty name cancels the dialog.
        s.f.prompts.fileNames = {cancel ? QString() : path};
        s.run(u"mnuFileSaveAs"_s);
        QCOMPARE(s.active(), u"frmDocument"_s);
        // The memo is active again whether or not the file was written.
        QCOMPARE(QFile::exists(path), !cancel);
        QCOMPARE(s.f.workspace.values.DocumentPath == path, !cancel);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
    }

    // A name with a wildcard (the dialog's preset "*.nbf" accepted as it stands) is refused
    // with the reason: nothing is written, the document stays where it was and the command
    // stops (the exit keeps the program running).
    void aNameWithAWildcardIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save As, the preset") << u"mnuFileSaveAs"_s << u"*.nbf"_s;
        QTest::newRow("Save As, a question mark") << u"mnuFileSaveAs"_s << u"weather?.nbf"_s;
        QTest::newRow("New's question") << u"mnuFileNew"_s << u"*.nbf"_s;
        QTest::newRow("Close's question") << u"mnuFileClose"_s << u"*.nbf"_s;
        // For exit, the main window is still visible at the end.
        QTest::newRow("exit") << u"mnuFileExit"_s << u"*.nbf"_s;
    }
    void aNameWithAWildcardIsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        Scene s;
        s.main.ShowWindow(u"Form2"_s);
        const QString before = s.f.workspace.values.DocumentPath;
        // Save As has no save question; the other commands ask to save first and get Yes.
        if (command != u"mnuFileSaveAs"_s)
            s.f.prompts.answers = {Prompts::Answer::Yes};
        // The name is offered in the document folder, as the dialog would return it.
        s.f.prompts.fileNames = {s.f.workspace.folders.DocumentFolder() + u"/"_s + name};
        s.run(command);
        s.settle();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.f.prompts.shown.last().kind, u"message"_s);
        QCOMPARE(s.f.prompts.shown.last().title, u"エラーメッセージ"_s);
        // The message quotes the name as typed, with its wildcard.
        QCOMPARE(s.f.prompts.shown.last().text, u"「%1」には保存できません。ファイル名に「*」や「?」は使えません。"
                                                u"別のファイル名を指定してください。"_s.arg(name));
        // No file at all was written into the document folder.
        QVERIFY(QDir(s.f.workspace.folders.DocumentFolder()).entryList(QDir::Files).isEmpty());
        QCOMPARE(s.f.workspace.values.DocumentPath, before);
        QVERIFY(s.view(u"Form2"_s)); // nothing was closed
        QVERIFY(s.main.isVisible());
    }

    // A name typed without a suffix is saved with ".nbf", its picture beside it under its
    // own stem; a name with another suffix is kept as typed.
    void aBareNameIsSavedAsADocument_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("picture");
        // A bare name gets ".nbf"; any name puts its picture under the same stem with ".BMP".
        QTest::newRow("Save As") << u"mnuFileSaveAs"_s << u"plain"_s << u"plain.nbf"_s << u"plain.BMP"_s;
        QTest::newRow("Close's question") << u"mnuFileClose"_s << u"plain"_s << u"plain.nbf"_s << u"plain.BMP"_s;
        QTest::newRow("another suffix") << u"mnuFileSaveAs"_s << u"report.txt"_s << u"report.txt"_s << u"report.BMP"_s;
    }
    void aBareNameIsSavedAsADocument()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, picture);
        Scene s;
        const QString folder = s.f.workspace.folders.DocumentFolder();
        if (command != u"mnuFileSaveAs"_s)
            s.f.prompts.answers = {Prompts::Answer::Yes};
        s.f.prompts.fileNames = {folder + u"/"_s + typed};
        s.run(command);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        // The last prompt is the file dialog, not an error message.
        QCOMPARE(s.f.prompts.Kinds().last(), u"file"_s); // no message: saved
        // Sorting by name puts the picture first because uppercase "B" (0x42) sorts before
        // lowercase "n" (0x6E) and "t" (0x74), as in plain.BMP before plain.nbf.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{picture, saved}));
        QCOMPARE(s.f.workspace.values.DocumentPath, folder + u"/"_s + saved);
        // The file dialog adds the suffix itself (and asks before replacing that file).
        QCOMPARE(s.f.prompts.shown.last().file.defaultSuffix, u"nbf"_s);
    }

    void openRefreshesTheOpenWindowsAndShowsTheStationSheet()
    {
        Scene s;
        const QString path = writeDocument(s, u"opened.nbf"_s, u"観測　花子"_s);
        QVERIFY(!path.isEmpty());
        s.main.ShowWindow(u"frmDocument"_s);
        s.main.ShowWindow(u"Form2"_s);
        // No to the save question, after which the open dialog appears.
        s.f.prompts.answers = {Prompts::Answer::No};
        s.f.prompts.fileNames = {path};
        s.run(u"mnuFileOpen"_s);
        // Exactly a question and then a file dialog.
        QCOMPARE(s.f.prompts.Kinds(), (QStringList{u"question"_s, u"file"_s}));
        const FileDialogRequest &dialog = s.f.prompts.shown[1].file;
        QCOMPARE(dialog.mode, FileDialogRequest::Open);
        // The dialog opens in the document folder.
        QCOMPARE(dialog.folder, s.f.workspace.folders.DocumentFolder());

        QCOMPARE(s.f.workspace.values.DocumentPath, path);
        QCOMPARE(s.active(), u"Form1"_s);
        // After an open, Form1 is active and maximised, and every open window is reloaded and
        // retitled with the new path.
        QVERIFY(s.main.MdiArea()->activeSubWindow()->isMaximized());
        QCOMPARE(s.view(u"Form1"_s)->shown, u"観測　花子"_s);
        for (const QString &name : {u"Form1"_s, u"Form2"_s})
            QCOMPARE(s.view(name)->windowTitle(), DocumentCaption(name, path));
        auto *memo = qobject_cast<MemoWindow *>(s.main.ChildWindow(u"frmDocument"_s));
        QCOMPARE(memo->TextBox()->toPlainText(), u"メモ"_s);
        // The memo's title uses its own name with the new path.
        QCOMPARE(memo->windowTitle(), DocumentCaption(u"気象メモ"_s, path));
        // The drawing came with it.
        QCOMPARE(QImage(s.f.workspace.folders.WorkPicturePath()).pixel(10, 10), qRgb(255, 0, 0));

        // A cancelled open dialog changes nothing.
        s.f.prompts.answers = {Prompts::Answer::No};
        s.f.prompts.fileNames = {QString()};
        s.run(u"mnuFileOpen"_s);
        // The second open dialog offers no preset name.
        QCOMPARE(s.f.prompts.shown.last().file.presetName, QString());
        QCOMPARE(s.f.workspace.values.DocumentPath, path);
    }

    // A file that is not a document leaves the document and its path alone, so a later Save
    // cannot write over it.
    void openOfANonDocumentKeepsThePath_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Text that is not a document and a missing file fail with different messages; the
        // expected message only labels a failed check.
        QTest::newRow("not a document") << QByteArray("just some text\r\n") << DocumentMessages::kVersionError;
        QTest::newRow("missing") << QByteArray() << DocumentMessages::kOpenError;
    }
    void openOfANonDocumentKeepsThePath()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Scene s;
        const QString path = s.f.dir.path() + u"/other.txt"_s;
        // The missing row writes no file.
        if (!bytes.isEmpty())
            WriteBytes(path, bytes);
        s.f.workspace.document.ReportHeader[0] = u"そのまま"_s;
        const QString before = s.f.workspace.values.DocumentPath;
        s.f.prompts.answers = {Prompts::Answer::No};
        s.f.prompts.fileNames = {path};
        s.run(u"mnuFileOpen"_s);
        QCOMPARE(s.f.prompts.shown.last().kind, u"message"_s);
        QVERIFY2(!s.f.prompts.shown.last().text.isEmpty(), qPrintable(message));
        QCOMPARE(s.f.workspace.values.DocumentPath, before);
        QCOMPARE(s.f.workspace.document.ReportHeader[0], u"そのまま"_s);
        // The file still holds its old bytes after Save, so Save used the unchanged path and not
        // this one.
        s.run(u"mnuFileSave"_s);
        QCOMPARE(ReadBytes(path), bytes);
    }

    // Save, New, Open gives back the same document and drawing.
    void roundTrip()
    {
        Scene s;
        WeatherDocument &doc = s.f.workspace.document;
        doc.ClearFields(); // as a saved and read document: every field a text
        doc.ReportHeader = {u"入力者"_s, u"2026"_s, u"12"_s, u"13"_s, u"9"_s};
        doc.stations[4].fields[0] = u"北北西"_s;
        doc.ships[3].fields[6] = u"予備の値"_s;
        doc.series[7].points[1].fields[1] = u"hPa"_s;
        doc.memo = u"一行目\n二行目"_s;
        QImage drawing(800, 540, QImage::Format_RGB32);
        drawing.fill(Qt::black);
        drawing.setPixel(100, 200, qRgb(0, 0, 255));
        QVERIFY(drawing.save(s.f.workspace.folders.WorkPicturePath(), "BMP"));
        // A copy taken before the round trip for the compares below.
        const WeatherDocument before = doc;
        const QString path = s.f.dir.path() + u"/round.nbf"_s;
        s.f.prompts.fileNames = {path};
        s.run(u"mnuFileSaveAs"_s);
        s.f.prompts.answers = {Prompts::Answer::No};
        // New clears the document and blanks the drawing, so (100, 200) turns black.
        s.run(u"mnuFileNew"_s);
        QCOMPARE(doc.ReportHeader[0], QString());
        QCOMPARE(QImage(s.f.workspace.folders.WorkPicturePath()).pixel(100, 200), qRgb(0, 0, 0));
        s.f.prompts.answers = {Prompts::Answer::No};
        s.f.prompts.fileNames = {path};
        s.run(u"mnuFileOpen"_s);
        WeatherDocument after = doc;
        // PicturePath is taken from the copy, so it is left out of the comparison.
        after.PicturePath = before.PicturePath;
        QCOMPARE(after.ReportHeader, before.ReportHeader);
        QVERIFY(after.stations == before.stations);
        QVERIFY(after.ships == before.ships);
        QVERIFY(after.series == before.series);
        QCOMPARE(after.memo, before.memo);
        // The blue pixel came back with the opened document.
        QCOMPARE(QImage(s.f.workspace.folders.WorkPicturePath()).pixel(100, 200), qRgb(0, 0, 255));
        QVERIFY(s.f.prompts.unexpected.isEmpty());
    }

    void openFileFromTheCommandLineAsksNothing()
    {
        Scene s;
        const QString path = writeDocument(s, u"cli.nbf"_s, u"起動時"_s);
        // Opening a given path directly shows no question and no dialog, and it returns true.
        QVERIFY(s.main.Files().OpenFile(path));
        QVERIFY(s.f.prompts.shown.isEmpty());
        QCOMPARE(s.active(), u"Form1"_s);
        // Form1 is active and shows the opened entrant.
        QCOMPARE(s.view(u"Form1"_s)->shown, u"起動時"_s);
    }

    void shortcuts()
    {
        Scene s;
        // The File menu shortcuts: Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Shift+S.
        QCOMPARE(s.main.MenuAction(u"mnuFileNew"_s)->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(s.main.MenuAction(u"mnuFileOpen"_s)->shortcut(), QKeySequence(u"Ctrl+O"_s));
        QCOMPARE(s.main.MenuAction(u"mnuFileSave"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(s.main.MenuAction(u"mnuFileSaveAs"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
