// The Edit menu's commands on the memo text: sequences of commands, the text, the clipboard
// and the menu items afterwards.
#include "mapwin/ui/EditCommands.h"
#include "services/MenuState.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives EditCommands on a QPlainTextEdit with a DetachedMenuState, checking the text, the system
// clipboard and the menu items after each sequence.
class TestEditCommands : public QObject
{
    Q_OBJECT

    struct Memo
    {
        QPlainTextEdit box;
        DetachedMenuState menus;
        // The lambda hands the commands this Memo's box; box and menus are declared first, so both
        // are constructed before commands.
        EditCommands commands{menus, [this] { return &box; }};

        // Selects length characters from start (no selection when length is 0).
        void select(int start, int length)
        {
            QTextCursor cursor = box.textCursor();
            cursor.setPosition(start);
            // With length 0 the anchor and position coincide, so the cursor has no selection.
            cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            box.setTextCursor(cursor);
        }
        void run(QChar command)
        {
            switch (command.unicode()) {
            case 'U':
                commands.Undo();
                break;
            case 'X':
                commands.Cut();
                break;
            case 'C':
                commands.Copy();
                break;
            case 'V':
                commands.Paste();
                break;
            case 'D':
                commands.Delete();
                break;
            // QFAIL records the failure and returns from run only; the rest of the row's commands
            // still run.
            default:
                QFAIL("unknown command");
            }
        }
    };

private slots:
    // Each row: the memo text and selection, the clipboard before, the commands in order
    // (U undo, X cut, C copy, V paste, D delete), then the text and clipboard after.
    void sequences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");

        // Start 2, length 2 selects 時々, so the cut leaves 晴れ曇り and puts 時々 on the clipboard.
        QTest::newRow("cut") << u"晴れ時々曇り"_s << 2 << 2 << u"x"_s << u"X"_s << u"晴れ曇り"_s << u"時々"_s;
        QTest::newRow("cut, undo") << u"晴れ時々曇り"_s << 2 << 2 << u"x"_s << u"XU"_s << u"晴れ時々曇り"_s
                                   << u"時々"_s;
        // Undo undoes itself: the second U puts the cut back, leaving 晴れ曇り.
        QTest::newRow("cut, undo, undo") << u"晴れ時々曇り"_s << 2 << 2 << u""_s << u"XUU"_s << u"晴れ曇り"_s
                                         << u"時々"_s;
        QTest::newRow("copy with nothing selected empties the clipboard")
            << u"雨"_s << 0 << 0 << u"old"_s << u"C"_s << u"雨"_s << u""_s;
        // Copying 雨 puts it on the clipboard; the following Undo, with no edit before it, clears
        // the memo.
        QTest::newRow("copy, undo: undo of nothing empties the memo")
            << u"雨"_s << 0 << 1 << u""_s << u"CU"_s << u""_s << u"雨"_s;
        QTest::newRow("paste replaces the selection")
            << u"北の風"_s << 0 << 1 << u"南"_s << u"V"_s << u"南の風"_s << u"南"_s;
        // An empty clipboard pastes nothing over the selection, so 北 is simply removed.
        QTest::newRow("paste of an empty clipboard removes the selection")
            << u"北の風"_s << 0 << 1 << u""_s << u"V"_s << u"の風"_s << u""_s;
        QTest::newRow("paste, undo") << u"北の風"_s << 0 << 1 << u"南"_s << u"VU"_s << u"北の風"_s << u"南"_s;
        QTest::newRow("delete leaves the clipboard") << u"霧雨"_s << 0 << 1 << u"c"_s << u"D"_s << u"雨"_s << u"c"_s;
        // D removes 霧 and the selection with it, so C copies nothing and empties the clipboard; U
        // then restores 霧雨.
        QTest::newRow("delete, copy, undo") << u"霧雨"_s << 0 << 1 << u"c"_s << u"DCU"_s << u"霧雨"_s << u""_s;
        // Start 1, length 3 selects the first newline, 二 and the second newline, and the clipboard
        // keeps the line breaks.
        QTest::newRow("lines") << u"一\n二\n三"_s << 1 << 3 << u""_s << u"XU"_s << u"一\n二\n三"_s << u"\n二\n"_s;
    }
    void sequences()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, commands);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);
        Memo memo;
        memo.box.setPlainText(text);
        memo.select(start, length);
        // The clipboard is shared by all rows, so each row sets its own starting content.
        QGuiApplication::clipboard()->setText(clipboardBefore);
        for (const QChar command : commands)
            memo.run(command);
        QCOMPARE(memo.box.toPlainText(), textAfter);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    }

    // Cut and Copy of a selection disable Cut, Copy and Delete; Delete changes no item; Copy
    // drops the selection and leaves the caret at its start.
    void menuItemsAndCaret()
    {
        const QStringList items = {u"mnuEditCut"_s, u"mnuEditCopy"_s, u"mnuEditDelete"_s};
        // Each command gets a fresh Memo with 気圧 selected, so no command's effect on the items
        // carries into the next.
        for (const QChar command : u"XCD"_s) {
            Memo memo;
            memo.box.setPlainText(u"高気圧"_s);
            memo.select(1, 2);
            memo.run(command);
            for (const QString &item : items)
                QCOMPARE(memo.menus.IsEnabled(item), command == u'D');
            if (command == u'C') {
                QVERIFY(!memo.box.textCursor().hasSelection());
                // Position 1 is the start of the dropped selection, just before 気.
                QCOMPARE(memo.box.textCursor().position(), 1);
            }
        }
        // Nothing selected: the items stay as they were.
        Memo memo;
        memo.box.setPlainText(u"高気圧"_s);
        // With no selection made, Cut is expected to leave all three items enabled.
        memo.run(u'X');
        for (const QString &item : items)
            QVERIFY(memo.menus.IsEnabled(item));
    }

    void noMemoDoesNothing()
    {
        DetachedMenuState menus;
        // A provider that returns no memo: every command is expected to do nothing, and UndoText
        // stays empty.
        EditCommands commands(menus, [] { return static_cast<QPlainTextEdit *>(nullptr); });
        commands.Undo();
        commands.Cut();
        commands.Copy();
        commands.Paste();
        commands.Delete();
        QCOMPARE(commands.UndoText(), QString());
    }
};

QTEST_MAIN(TestEditCommands)
#include "test_edit_commands.moc"
