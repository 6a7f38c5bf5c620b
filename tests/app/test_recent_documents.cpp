// The recently used documents: the list in the settings, the File menu's submenu, and
// opening from it as File > Open does.
#include "app/AppTestFixture.h"

#include "app/MainWindow.h"
#include "app/RecentDocumentsMenu.h"
#include "document/DocumentFile.h"
#include "document/WorkPicture.h"
#include "services/RecentDocuments.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Scene
{
    AppTestFixture f;
    MainWindow main{f.ctx};

    Scene()
    {
        ClearWorkPicture(f.workspace.folders);
        main.show();
    }
    ~Scene()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }

    // A saved document with the given entrant, in the test's folder.
    QString Document(const QString &fileName, const QString &entrant)
    {
        WeatherDocument doc;
        doc.ReportHeader[0] = entrant;
        QImage picture(800, 540, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString pictureFile = f.dir.filePath(u"drawing.bmp"_s);
        picture.save(pictureFile, "BMP");
        const QString path = f.dir.filePath(fileName);
        return SaveDocument(doc, path, pictureFile).isEmpty() ? path : QString();
    }

    QMenu *Menu() const { return main.Menu(u"mnuFileRecent"_s); }

    // The submenu's items as it shows them when it opens: text, and "(off)" when disabled.
    QStringList Shown() const
    {
        emit Menu()->aboutToShow();
        QStringList items;
        for (const QAction *action : Menu()->actions())
            items << action->text() + (action->isEnabled() ? QString() : u" (off)"_s);
        return items;
    }

    void Choose(int number)
    {
        Shown();
        Menu()->findChild<QAction *>(u"mnuFileRecent_%1"_s.arg(number))->trigger();
    }
};
} // namespace

class TestRecentDocuments : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }
    void init() { AppTestFixture::ClearSettings(); }

    // Eight at most, newest first, each once; kept in the settings store.
    void theListKeepsTheLastEight()
    {
        for (int i = 1; i <= 10; ++i)
            RecentDocuments::Add(u"/docs/%1.nbf"_s.arg(i));
        RecentDocuments::Add(u"/docs/7.nbf"_s); // again: to the front, not twice
        const QStringList expected = {u"/docs/7.nbf"_s, u"/docs/10.nbf"_s, u"/docs/9.nbf"_s, u"/docs/8.nbf"_s,
                                      u"/docs/6.nbf"_s, u"/docs/5.nbf"_s,  u"/docs/4.nbf"_s, u"/docs/3.nbf"_s};
        QCOMPARE(RecentDocuments::List(), expected);
        QSettings settings;
        QCOMPARE(settings.value(u"Settings/RecentDocuments"_s).toStringList(), expected);

        RecentDocuments::Remove(u"/docs/10.nbf"_s);
        QCOMPARE(RecentDocuments::List().size(), 7);
        QVERIFY(!RecentDocuments::List().contains(u"/docs/10.nbf"_s));
    }

    // Open, Save As and Save put the document at the front; the submenu shows the list
    // numbered, the number being the access key.
    void openedAndSavedDocumentsAreListed()
    {
        Scene s;
        QCOMPARE(s.Shown(), QStringList{u"（なし） (off)"_s});
        const QString opened = s.Document(u"opened.nbf"_s, u"開いた人"_s);
        s.f.prompts.answers = {Prompts::Answer::No};
        s.f.prompts.fileNames = {opened};
        s.main.MenuAction(u"mnuFileOpen"_s)->trigger();
        const QString savedAs = s.f.dir.filePath(u"saved & renamed.nbf"_s);
        s.f.prompts.fileNames = {savedAs};
        s.main.MenuAction(u"mnuFileSaveAs"_s)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(RecentDocuments::List(), (QStringList{savedAs, opened}));
        QCOMPARE(s.Shown(), (QStringList{u"&1 "_s + QString(savedAs).replace(u"&"_s, u"&&"_s), u"&2 "_s + opened}));

        s.f.workspace.values.DocumentPath = opened;
        s.main.MenuAction(u"mnuFileSave"_s)->trigger();
        QCOMPARE(RecentDocuments::List(), (QStringList{opened, savedAs}));

        // A program started later offers them too.
        Scene later;
        QCOMPARE(later.Shown().size(), 2);
    }

    // Choosing an entry opens it as Open does: the save question first (Cancel stops there).
    void anEntryOpensAsOpenDoes_data()
    {
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No") << false << QList<Prompts::Answer>{Prompts::Answer::No} << true;
        QTest::newRow("Cancel") << false << QList<Prompts::Answer>{Prompts::Answer::Cancel} << false;
        QTest::newRow("after Close: no question") << true << QList<Prompts::Answer>{} << true;
    }
    void anEntryOpensAsOpenDoes()
    {
        QFETCH(bool, closedBefore);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(bool, opened);
        Scene s;
        const QString path = s.Document(u"listed.nbf"_s, u"一覧の人"_s);
        RecentDocuments::Add(path);
        RecentDocuments::Add(s.Document(u"newer.nbf"_s, u"別の人"_s));
        if (closedBefore) {
            s.f.prompts.answers = {Prompts::Answer::No};
            s.main.MenuAction(u"mnuFileClose"_s)->trigger();
            s.f.prompts.shown.clear();
        }
        s.f.workspace.document.ReportHeader[0] = u"前の人"_s;
        s.f.prompts.answers = answers;
        s.Choose(2);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.f.prompts.shown.size(), answers.size());
        for (const ScriptedPrompts::Shown &shown : s.f.prompts.shown)
            QCOMPARE(shown.text, u"現在のファイルを保存しますか。"_s);
        QCOMPARE(s.f.workspace.document.ReportHeader[0], opened ? u"一覧の人"_s : u"前の人"_s);
        QCOMPARE(s.f.workspace.values.DocumentPath == path, opened);
        QCOMPARE(RecentDocuments::List().first() == path, opened);
        QCOMPARE(s.main.MenuAction(u"mnuFileSave"_s)->isEnabled(), opened || !closedBefore);
    }

    // A document that is no longer there is named as such and taken off the list; nothing
    // is asked and the document in memory stays.
    void aDocumentThatIsGoneIsNamedAndDropped()
    {
        Scene s;
        const QString kept = s.Document(u"kept.nbf"_s, u"残る人"_s);
        const QString gone = s.f.dir.filePath(u"gone.nbf"_s);
        RecentDocuments::Add(kept);
        RecentDocuments::Add(gone);
        s.f.workspace.document.ReportHeader[0] = u"前の人"_s;
        s.Choose(1);
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        QCOMPARE(s.f.prompts.Kinds(), QStringList{u"message"_s});
        const ScriptedPrompts::Shown &message = s.f.prompts.shown.first();
        QCOMPARE(message.text, u"「%1」が見つかりません。移動または削除されたようです。\n"
                               u"最近使ったファイルの一覧から削除しました。"_s.arg(gone));
        QCOMPARE(message.title, u"エラーメッセージ"_s);
        QCOMPARE(message.icon, Prompts::Icon::Exclamation);
        QCOMPARE(RecentDocuments::List(), QStringList{kept});
        QCOMPARE(s.f.workspace.document.ReportHeader[0], u"前の人"_s);
        QCOMPARE(s.Shown(), QStringList{u"&1 "_s + kept});
    }

    // The submenu's access key is one no other item of the File menu uses.
    void theSubmenuHasAnAccessKeyOfItsOwn()
    {
        Scene s;
        QStringList keys;
        for (const QAction *action : s.main.Menu(u"mnuFile"_s)->actions()) {
            if (!action->isSeparator())
                keys << action->text().section(u'&', 1).left(1).toUpper();
        }
        QCOMPARE(s.Menu()->title(), u"最近使ったファイル(&R)"_s);
        QCOMPARE(keys.count(u"R"_s), 1);
        const qsizetype items = keys.size();
        keys.removeDuplicates();
        QCOMPARE(keys.size(), items);
    }
};

QTEST_MAIN(TestRecentDocuments)
#include "test_recent_documents.moc"
