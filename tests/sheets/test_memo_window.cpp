// The memo window among other child windows: what reaches the document and when, and the Edit menu.
#include "app/AppTestFixture.h"

#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "document/DocumentFile.h"
#include "document/WorkPicture.h"
#include "sheets/MemoWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Types text as the keyboard would, input-method text included.
void type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}
} // namespace

class TestMemoWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

    // A shown main window with the memo window and a plain second child window.
    struct Scene
    {
        AppTestFixture f;
        MainWindow main{f.ctx};
        MemoWindow *memo = nullptr;
        QMdiSubWindow *other = nullptr;

        Scene()
        {
            RegisterAppWindows(f.ctx);
            main.resize(900, 700);
            main.show();
            other = main.MdiArea()->addSubWindow(new QWidget);
            other->show();
            memo = qobject_cast<MemoWindow *>(main.ShowWindow(u"frmDocument"_s, true));
        }
        void activateOther() { main.MdiArea()->setActiveSubWindow(other); }
        void activateMemo() { main.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(memo->parentWidget())); }
        bool editEnabled(const QString &item) const { return main.MenuAction(item)->isEnabled(); }
        ~Scene()
        {
            f.prompts.answers = {Prompts::Answer::No};
            main.close();
        }
    };

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void activationRoundTrip()
    {
        Scene s;
        QVERIFY(s.memo);
        s.f.workspace.values.DocumentPath = u"/tmp/a.nbf"_s;
        s.activateOther();
        s.f.workspace.document.memo = u"北の風\n晴れ"_s;
        QCOMPARE(s.f.workspace.values.ActiveWindowCode, QString());
        QVERIFY(!s.editEnabled(u"mnuEdit"_s));
        s.activateMemo();
        QCOMPARE(s.memo->TextBox()->toPlainText(), u"北の風\n晴れ"_s);
        QCOMPARE(s.memo->windowTitle(), u"気象メモ  （ファイル名：/tmp/a.nbf）"_s);
        QCOMPARE(s.f.workspace.values.ActiveWindowCode, u"D"_s);
        QVERIFY(s.editEnabled(u"mnuEdit"_s));

        // Typed text reaches the document when another window becomes active, and comes back.
        s.memo->TextBox()->setFocus();
        QTest::keyClick(s.memo->TextBox(), Qt::Key_End, Qt::ControlModifier);
        type(s.memo->TextBox(), u"、のち曇り"_s);
        s.activateOther();
        QCOMPARE(s.f.workspace.document.memo, u"北の風\n晴れ、のち曇り"_s);
        QVERIFY(!s.editEnabled(u"mnuEdit"_s));
        s.activateMemo();
        QCOMPARE(s.memo->TextBox()->toPlainText(), u"北の風\n晴れ、のち曇り"_s);

        // A document replaced while the memo was inactive shows at its next activation.
        s.activateOther();
        s.f.workspace.document.memo.clear();
        s.activateMemo();
        QCOMPARE(s.memo->TextBox()->toPlainText(), QString());
    }

    void closingKeepsTheText()
    {
        Scene s;
        type(s.memo->TextBox(), u"台風接近"_s);
        s.memo->parentWidget()->close();
        QCOMPARE(s.f.workspace.document.memo, u"台風接近"_s);
        QVERIFY(!s.editEnabled(u"mnuEdit"_s));
    }

    void savingIncludesTheShownText()
    {
        Scene s;
        type(s.memo->TextBox(), u"一行目"_s);
        QTest::keyClick(s.memo->TextBox(), Qt::Key_Return);
        type(s.memo->TextBox(), u"二行目"_s);
        const QString path = s.f.dir.path() + u"/memo.nbf"_s;
        s.f.prompts.answers = {Prompts::Answer::Yes};
        s.f.prompts.fileNames = {path};
        QVERIFY(ClearWorkPicture(s.f.workspace.folders).isEmpty());
        QVERIFY(s.main.close());
        WeatherDocument saved;
        QCOMPARE(ReadDocumentData(saved, path).outcome, ReadResult::Read);
        QCOMPARE(saved.memo, u"一行目\n二行目"_s);
    }

    // A selection enables Cut, Copy and Delete when the mouse moves over the margin only.
    void marginMoveEnablesSelectionCommands_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("overMargin");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("selection, margin") << true << true << true;
        QTest::newRow("selection, text box") << true << false << false;
        QTest::newRow("no selection, margin") << false << true << false;
    }
    void marginMoveEnablesSelectionCommands()
    {
        QFETCH(bool, select);
        QFETCH(bool, overMargin);
        QFETCH(bool, enabled);
        Scene s;
        s.memo->TextBox()->setPlainText(u"等圧線"_s);
        if (select)
            s.memo->TextBox()->selectAll();
        const QStringList items = {u"mnuEditCut"_s, u"mnuEditCopy"_s, u"mnuEditDelete"_s};
        for (const QString &item : items)
            s.f.ctx.menus->SetEnabled(item, false);
        QWidget *target = overMargin ? static_cast<QWidget *>(s.memo) : s.memo->TextBox()->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        for (const QString &item : items)
            QCOMPARE(s.editEnabled(item), enabled);
        QVERIFY(s.editEnabled(u"mnuEditPaste"_s)); // untouched
    }

    // The Edit menu's commands reach the memo's text box through the menu bar; with the memo
    // window closed they work on an unseen one, which the Window menu does not list.
    void editCommandsThroughTheMenu()
    {
        Scene s;
        s.memo->TextBox()->setPlainText(u"寒冷前線"_s);
        s.memo->TextBox()->selectAll();
        s.main.MenuAction(u"mnuEditCut"_s)->trigger();
        QCOMPARE(s.memo->TextBox()->toPlainText(), QString());
        s.main.MenuAction(u"mnuEditUndo"_s)->trigger();
        QCOMPARE(s.memo->TextBox()->toPlainText(), u"寒冷前線"_s);

        s.memo->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.f.workspace.document.memo = u"閉じた後"_s;
        s.main.MenuAction(u"mnuEditUndo"_s)->trigger();
        auto *unseen = qobject_cast<MemoWindow *>(s.main.ChildWindow(u"frmDocument"_s));
        QVERIFY(unseen);
        QVERIFY(unseen->parentWidget()->isHidden());
        QCOMPARE(s.main.Editing().UndoText(), QString()); // swapped with the unseen box's empty text
        QMenu *windowMenu = s.main.Menu(u"mnuWindow"_s);
        emit windowMenu->aboutToShow();
        for (const QAction *action : windowMenu->actions())
            QVERIFY(!action->text().contains(u"気象メモ"_s));
        // Shown later, it fills itself from the document as usual.
        s.main.ShowWindow(u"frmDocument"_s);
        QCOMPARE(unseen->TextBox()->toPlainText(), u"閉じた後"_s);
    }

    void layoutKeepsTheMargin()
    {
        Scene s;
        QWidget *frame = s.memo->parentWidget();
        frame->resize(500, 400);
        const QRect box = s.memo->TextBox()->geometry();
        const int margin = qRound(100 * s.memo->logicalDpiX() / 1440.0);
        QCOMPARE(box.left(), margin);
        QCOMPARE(s.memo->width() - box.right() - 1, margin);
        // Too small for a text box: it keeps its size.
        frame->resize(20, 20);
        QCOMPARE(s.memo->TextBox()->size(), box.size());
    }
};

QTEST_MAIN(TestMemoWindow)
#include "test_memo_window.moc"
