/*
 * Drives the main window with random user actions drawn from one seeded generator, so a seed
 * repeats the run as long as the application behaves the same. Each call to Step rebuilds a
 * weighted list of choices from the menu items reachable now and from the kind of the active
 * window (sheet, memo or map), picks one and runs it. The chosen action fills a SoakAction with a
 * repeatable description and the window whose contents it may change. Every random draw goes
 * through Pick, Chance or OneOf on m_rng, so the order of draws is part of the run. Keys go
 * wherever the focus is, and menu commands go through Trigger.
 */
#include "support/SoakDriver.h"

#include "app/MainWindow.h"
#include "document/Workspace.h"
#include "mapwin/ui/MapCanvasView.h"
#include "mapwin/ui/MapWindow.h"
#include "services/AppContext.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Texts typed into the header fields and the memo: Japanese in its usual scripts and
// widths, the characters input methods put in place of their cp932 twins, a double
// quote, figures, spaces, and a few characters the file cannot carry at all.
const QStringList &TextPool()
{
    static const QStringList pool = {
        QStringLiteral("晴れ"),    QStringLiteral("くもり時々雨"),   QStringLiteral("東京　１０１２ｈＰａ"),
        QStringLiteral("ｱｲｳｴｵ"),   QStringLiteral("波〜高い"),       QStringLiteral("−５℃"),
        QStringLiteral("‖〜—¢£¬"), QStringLiteral("\"引用\""),       QStringLiteral("①②髙﨑"),
        QStringLiteral("abc 123"), QStringLiteral("  前後に空白  "), QStringLiteral("2026"),
        QStringLiteral("12"),      QStringLiteral("-3.5"),
    };
    return pool;
}

// Now and then a text the file cannot carry: every save is refused until it is gone.
const QStringList &UnsavablePool()
{
    // Each entry holds at least one of the characters Unsavable returns, so a test can tell
    // refused saves apart by looking for those characters.
    static const QStringList pool = {QStringLiteral("café"), QStringLiteral("한국")};
    return pool;
}

// The characters that make UnsavablePool's entries unsavable; UnsavableCharacters exposes them to
// tests.
const QString &Unsavable()
{
    static const QString chars = QStringLiteral("é한국");
    return chars;
}

// One key press with its modifiers, and the name written into SoakAction::what so a reader can
// repeat it.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Keys pressed into a sheet: figures and signs the grids take, letters they ignore, the
// keys that move or confirm, and the keys that leave the grid.
const QList<Key> &SheetKeys()
{
    // OneOf picks uniformly, so Enter, listed twice, comes up twice as often as any other key (2
    // in 28).
    static const QList<Key> keys = {
        {Qt::Key_0, {}, "0"},
        {Qt::Key_1, {}, "1"},
        {Qt::Key_2, {}, "2"},
        {Qt::Key_3, {}, "3"},
        {Qt::Key_4, {}, "4"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_6, {}, "6"},
        {Qt::Key_7, {}, "7"},
        {Qt::Key_8, {}, "8"},
        {Qt::Key_9, {}, "9"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_A, {}, "a"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    };
    return keys;
}

const QList<Key> &MemoKeyPool()
{
    // Editing, caret and selection moves, and the undo and clipboard shortcuts of the memo's text
    // box.
    static const QList<Key> keys = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    };
    return keys;
}

const QList<Key> &MapKeyPool()
{
    // Ctrl+Z is listed twice, so undo is drawn 2 times in 7 against 1 in 7 for each form of redo.
    static const QList<Key> keys = {
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
        {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
        {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
    };
    return keys;
}

// Object names passed to MainWindow::MenuAction; an item is only offered or triggered when
// Reachable allows it.
const QStringList kViewItems = {QStringLiteral("Kakuti"), QStringLiteral("Houkoku"), QStringLiteral("Gyogyou"),
                                QStringLiteral("Tenkizu"), QStringLiteral("Kisyomemo")};
// Offered only while the Window menu is enabled and at least one subwindow exists.
const QStringList kArrangeItems = {QStringLiteral("mnuWindowCascade"), QStringLiteral("mnuWindowTileHorizontal"),
                                   QStringLiteral("mnuWindowTileVertical"), QStringLiteral("mnuWindowArrangeIcons")};
// Drawn at run time by the map choices, so Trigger checks each one's reachability again when it is
// used.
const QStringList kToolItems = {QStringLiteral("Ondan"),       QStringLiteral("Kanrei"), QStringLiteral("Heisoku"),
                                QStringLiteral("Teitai"),      QStringLiteral("Uiki"),   QStringLiteral("Muiki"),
                                QStringLiteral("Temperature"), QStringLiteral("Saisen"), QStringLiteral("Futosen"),
                                QStringLiteral("EnMode"),      QStringLiteral("Eraser")};
// The Draw menu's items for the map window's keys.
const QStringList kMapKeyItems = {QStringLiteral("mnuDrawUndo"), QStringLiteral("mnuDrawRedo"),
                                  QStringLiteral("mnuDrawZoomIn"), QStringLiteral("mnuDrawZoomOut"),
                                  QStringLiteral("mnuDrawZoomReset")};
// Offered on the memo, each only while it is reachable when the choices are built.
const QStringList kEditItems = {QStringLiteral("mnuEditUndo"), QStringLiteral("mnuEditCut"),
                                QStringLiteral("mnuEditCopy"), QStringLiteral("mnuEditPaste"),
                                QStringLiteral("mnuEditDelete")};

// Types text into widget as the keyboard and the input method deliver it: plain ASCII as
// key presses, everything else composed and then committed by the input method.
void TypeText(QWidget *widget, const QString &text)
{
    // Collects a run of non-ASCII characters so that the whole run arrives as one composition.
    QString composed;
    // Sends the run as preedit text and then commits the same text, as an input method does; with
    // nothing collected it sends no event at all.
    auto commit = [&] {
        if (composed.isEmpty())
            return;
        QInputMethodEvent preedit(composed, {});
        QCoreApplication::sendEvent(widget, &preedit);
        QInputMethodEvent done;
        done.setCommitString(composed);
        QCoreApplication::sendEvent(widget, &done);
        composed.clear();
    };
    for (const QChar c : text) {
        // Printable ASCII (0x20 to 0x7e) goes as key clicks; control characters and everything
        // above ASCII are composed. "-3.5" is four key clicks, but "−５℃" starts with a non-ASCII
        // minus and is composed in full.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            // The pending run is committed first so the characters keep their order: "  前後に空白  "
            // gives two key clicks, a commit of "前後に空白", then two more key clicks.
            commit();
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            composed += c;
        }
    }
    // Commits a run that reaches the end of the text.
    commit();
}
} // namespace

// The generator is seeded once here; every later choice follows from that seed and the order of
// the draws.
SoakDriver::SoakDriver(MainWindow &main, AppContext &ctx, ScriptedPrompts &prompts, quint32 seed,
                       const QStringList &documentNames)
    : m_main(main), m_ctx(ctx), m_prompts(prompts), m_rng(seed), m_documentNames(documentNames)
{}

SoakDriver::~SoakDriver() = default;

const QString &SoakDriver::UnsavableCharacters()
{
    return Unsavable();
}

// The object name of the active subwindow's widget, or an empty name when no subwindow is active;
// Step uses it to decide which kind of window choices to add.
QString SoakDriver::ActiveWindow() const
{
    const QMdiSubWindow *sub = m_main.MdiArea()->activeSubWindow();
    return sub && sub->widget() ? sub->widget()->objectName() : QString();
}

QWidget *SoakDriver::ActiveWidget() const
{
    QMdiSubWindow *sub = m_main.MdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QWidget *SoakDriver::KeyTarget() const
{
    // The keyboard goes where the focus is, as it would for the user.
    QWidget *focus = QApplication::focusWidget();
    // A focus widget outside the main window, or no focus at all, is passed over: the key goes to
    // the active document widget if there is one, and otherwise to the main window.
    if (focus && (focus == &m_main || m_main.isAncestorOf(focus)))
        return focus;
    if (QWidget *active = ActiveWidget())
        return active;
    return &m_main;
}

bool SoakDriver::Reachable(const QString &item) const
{
    // An unknown name gives a null action and counts as unreachable.
    const QAction *action = m_main.MenuAction(item);
    if (!action || !action->isEnabled())
        return false;
    // Every menu on the way must be enabled too.
    for (const QObject *up = action->parent(); up; up = up->parent()) {
        const auto *menu = qobject_cast<const QMenu *>(up);
        // The climb stops at the first ancestor that is not a menu, so only the chain of submenus
        // between the item and that ancestor is checked.
        if (!menu)
            break;
        if (!menu->menuAction()->isEnabled())
            return false;
    }
    return true;
}

void SoakDriver::Trigger(const QString &item, SoakAction &a)
{
    // Appends rather than assigns, which lets RunWithQuestion add its answers after the menu text.
    // An item drawn at run time, such as a tool or Mokuji_N, may be unreachable; it is then only
    // noted and not triggered.
    a.what += QStringLiteral("menu ") + item;
    if (QAction *action = m_main.MenuAction(item); action && Reachable(item))
        action->trigger();
    else
        a.what += QStringLiteral(" (not reachable)");
}

QString SoakDriver::RandomText()
{
    // In 3 of 100 texts the pool is UnsavablePool; in 30 of 100 a second TextPool entry is
    // appended, so "晴れ" can become "晴れ12".
    QString text = Chance(0.03) ? OneOf(UnsavablePool()) : OneOf(TextPool());
    if (Chance(0.3))
        text += OneOf(TextPool());
    return text;
}

SoakAction SoakDriver::Step()
{
    // The choices are rebuilt on every step, so they follow the current state of the menus and
    // windows.
    QList<Choice> choices;
    AddWindowChoices(choices);
    AddFileChoices(choices);
    const QString active = ActiveWindow();
    // Form6 counts as the map window. Any other active window, or none, gets only the window and
    // file choices.
    if (active == u"Form1" || active == u"Form2" || active == u"Form3")
        AddSheetChoices(choices, active);
    else if (active == u"frmDocument")
        AddMemoChoices(choices);
    else if (active == u"Form6")
        AddMapChoices(choices);

    double total = 0;
    for (const Choice &c : choices)
        total += c.weight;
    // generateDouble lies in [0, 1), so roll lies in [0, total). With no choices the total is 0,
    // nothing runs, and an empty action comes back.
    double roll = m_rng.generateDouble() * total;
    SoakAction a;
    for (const Choice &c : choices) {
        roll -= c.weight;
        // Weights are subtracted until the roll goes negative. With weights 20, 20 and 8 and a
        // roll of 30, the roll is 10 after the first and -10 after the second, so the second
        // choice runs. The last-element test still picks a choice if rounding leaves the roll at
        // zero or above.
        if (roll < 0 || &c == &choices.last()) {
            c.run(a);
            break;
        }
    }
    return a;
}

void SoakDriver::AddWindowChoices(QList<Choice> &choices)
{
    for (const QString &item : kViewItems) {
        if (Reachable(item))
            choices << Choice{1.6, [this, item](SoakAction &a) { Trigger(item, a); }};
    }
    // Mokuji_1's reachability stands for all nine items; the number (1 to 9) is drawn when the
    // choice runs, and Trigger checks that item again.
    if (Reachable(QStringLiteral("Mokuji_1")))
        choices << Choice{0.3, [this](SoakAction &a) { Trigger(QStringLiteral("Mokuji_%1").arg(Pick(9) + 1), a); }};
    if (m_main.Menu(QStringLiteral("mnuWindow"))->menuAction()->isEnabled() &&
        !m_main.MdiArea()->subWindowList().isEmpty()) {
        choices << Choice{4, [this](SoakAction &a) { PickFromWindowList(a); }};
        for (const QString &item : kArrangeItems)
            choices << Choice{0.25, [this, item](SoakAction &a) { Trigger(item, a); }};
    }
    if (m_main.MdiArea()->subWindowList().size() > 1)
        choices << Choice{3, [this](SoakAction &a) { ClickOtherWindow(a); }};
    // QPointer lets the closing and minimising lambdas hold the active subwindow as a guarded
    // pointer rather than a raw one.
    if (QMdiSubWindow *sub = m_main.MdiArea()->activeSubWindow()) {
        const QPointer<QMdiSubWindow> target(sub);
        choices << Choice{0.6, [target](SoakAction &a) {
                              a.what = QStringLiteral("close box of ") + target->widget()->objectName();
                              target->close();
                          }};
        choices << Choice{0.3, [target](SoakAction &a) {
                              a.what = QStringLiteral("minimise ") + target->widget()->objectName();
                              target->showMinimized();
                          }};
    }
}

void SoakDriver::PickFromWindowList(SoakAction &a)
{
    a.what = QStringLiteral("window list: ");
    QMenu *menu = m_main.Menu(QStringLiteral("mnuWindow"));
    // Opening the menu builds the list of windows. (A popup of its own would keep the
    // activation on the offscreen platform after it closed, and the keyboard with it.)
    emit menu->aboutToShow();
    QList<QAction *> entries;
    // Only checkable, non-separator actions count as window-list entries.
    for (QAction *action : menu->actions()) {
        if (action->isCheckable() && !action->isSeparator())
            entries << action;
    }
    if (entries.isEmpty()) {
        a.what += QStringLiteral("empty");
        return;
    }
    QAction *chosen = OneOf(entries);
    a.what += chosen->text();
    chosen->trigger();
}

void SoakDriver::AddSheetChoices(QList<Choice> &choices, const QString &sheet)
{
    // The keypad and key choices each weigh 20, which outweighs the window and file choices, so
    // actions inside a sheet dominate while one is active.
    choices << Choice{20, [this](SoakAction &a) { ClickKeypad(a); }};
    choices << Choice{20, [this](SoakAction &a) { PressGridKey(a); }};
    choices << Choice{8, [this](SoakAction &a) {
                          a.edited = ActiveWindow();
                          ClickCell(a, ActiveWidget());
                      }};
    if (sheet == u"Form1")
        choices << Choice{4, [this](SoakAction &a) { TypeHeaderField(a); }};
    if (sheet == u"Form3") {
        choices << Choice{2, [this](SoakAction &a) {
                              // Pick(9) gives 0 to 8, so the labels tried are Label6_0 to
                              // Label6_8; a missing label is skipped, though the description is
                              // still recorded.
                              const int index = Pick(9);
                              a.edited = QStringLiteral("Form3");
                              a.what = QStringLiteral("click title Label6_%1").arg(index);
                              if (auto *title =
                                      ActiveWidget()->findChild<QLabel *>(QStringLiteral("Label6_%1").arg(index)))
                                  QTest::mouseClick(title, Qt::LeftButton);
                          }};
    }
}

void SoakDriver::ClickKeypad(SoakAction &a)
{
    QWidget *sheet = ActiveWidget();
    a.edited = sheet->objectName();
    QList<QPushButton *> buttons;
    // Only buttons whose names begin with "Command" and that are both visible and enabled count as
    // the keypad, as a user could press nothing else.
    for (QPushButton *button : sheet->findChildren<QPushButton *>()) {
        if (button->objectName().startsWith(u"Command") && button->isVisible() && button->isEnabled())
            buttons << button;
    }
    if (buttons.isEmpty()) {
        a.what = QStringLiteral("no keypad button");
        return;
    }
    QPushButton *button = OneOf(buttons);
    // In 8 of 100 cases Backspace is sent to the button itself instead of a click, which tests
    // keys that arrive while a keypad button holds the focus.
    if (Chance(0.08)) {
        a.what = QStringLiteral("Backspace on ") + button->objectName();
        QTest::keyClick(button, Qt::Key_Backspace);
    } else {
        a.what =
            QStringLiteral("click ") + button->objectName() + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void SoakDriver::PressGridKey(SoakAction &a)
{
    // The active window is recorded as edited even when the key goes elsewhere, for example after
    // Tab has moved the focus out of the grid.
    a.edited = ActiveWindow();
    const Key &key = OneOf(SheetKeys());
    QWidget *target = KeyTarget();
    a.what = QStringLiteral("key %1 into %2").arg(QLatin1String(key.name), target->objectName());
    QTest::keyClick(target, key.key, key.modifiers);
}

void SoakDriver::ClickCell(SoakAction &a, QWidget *sheet)
{
    QList<QAbstractItemView *> grids;
    for (QAbstractItemView *grid : sheet->findChildren<QAbstractItemView *>()) {
        if (grid->objectName().startsWith(u"Grid"))
            grids << grid;
    }
    if (grids.isEmpty()) {
        a.what = QStringLiteral("no grid");
        return;
    }
    QAbstractItemView *grid = OneOf(grids);
    // The row is written one-based and the column as is, so row index 2, column 7 reads "r3 c7",
    // the same form that ShownDocument::Differences uses.
    const QModelIndex index = grid->model()->index(Pick(grid->model()->rowCount()), Pick(grid->model()->columnCount()));
    a.what = QStringLiteral("click %1 cell r%2 c%3").arg(grid->objectName()).arg(index.row() + 1).arg(index.column());
    // Scrolling first puts the cell's visualRect inside the viewport; otherwise the click could
    // land outside the cell.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

void SoakDriver::ClickOtherWindow(SoakAction &a)
{
    // A click into a window behind the active one brings it to the front; what it shows
    // must not change by that.
    QList<QMdiSubWindow *> others;
    for (QMdiSubWindow *sub : m_main.MdiArea()->subWindowList()) {
        // Leaves out the active subwindow and any that is hidden, minimised or without a widget,
        // since none of these can take a click that brings a window to the front.
        if (sub != m_main.MdiArea()->activeSubWindow() && sub->isVisible() && !sub->isMinimized() && sub->widget())
            others << sub;
    }
    if (others.isEmpty()) {
        a.what = QStringLiteral("no other window to click");
        return;
    }
    QWidget *window = OneOf(others)->widget();
    const QString name = window->objectName();
    if (name == u"Form1" || name == u"Form2" || name == u"Form3") {
        ClickCell(a, window);
        a.what += QStringLiteral(" of ") + name;
        return;
    }
    QWidget *target = window;
    // The map takes the click on its canvas view and a window with a txtText box takes it in the
    // box; any other window takes it on its own widget.
    if (auto *map = qobject_cast<MapWindow *>(window))
        target = map->View();
    else if (auto *box = window->findChild<QPlainTextEdit *>(QStringLiteral("txtText")))
        target = box;
    // qMax(1, …) keeps Pick's bound positive when the target has zero width or height.
    const QPoint at(Pick(qMax(1, target->width())), Pick(qMax(1, target->height())));
    a.what = QStringLiteral("click into %1 at (%2,%3)").arg(name).arg(at.x()).arg(at.y());
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

void SoakDriver::TypeHeaderField(SoakAction &a)
{
    a.edited = QStringLiteral("Form1");
    // Pick(5) picks one of the fields Text1_0 to Text1_4.
    const int index = Pick(5);
    auto *field = ActiveWidget()->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(index));
    if (!field) {
        a.what = QStringLiteral("no header field");
        return;
    }
    // Clicking 3 pixels from the right edge focuses the field and puts the caret after its visible
    // text, as a user adding to the end would.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
    // One roll chooses the edit: below 0.2 the field is cleared with Ctrl+A and Delete, from 0.2
    // to 0.35 one Backspace is sent, and otherwise a random text is typed.
    const double roll = m_rng.generateDouble();
    if (roll < 0.2) {
        a.what = QStringLiteral("clear Text1_%1").arg(index);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
    } else if (roll < 0.35) {
        a.what = QStringLiteral("Backspace in Text1_%1").arg(index);
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        const QString text = RandomText();
        a.what = QStringLiteral("type \"%1\" into Text1_%2").arg(text).arg(index);
        TypeText(field, text);
    }
}

void SoakDriver::AddMemoChoices(QList<Choice> &choices)
{
    choices << Choice{10, [this](SoakAction &a) { TypeMemo(a); }};
    choices << Choice{8, [this](SoakAction &a) { MemoKeys(a); }};
    for (const QString &item : kEditItems) {
        if (Reachable(item))
            choices << Choice{0.8, [this, item](SoakAction &a) {
                                  a.edited = QStringLiteral("frmDocument");
                                  Trigger(item, a);
                              }};
    }
    choices << Choice{1, [this](SoakAction &a) {
                          a.edited = QStringLiteral("frmDocument");
                          a.what = QStringLiteral("mouse over the memo's margin");
                          // Only moves the mouse onto the window's corner at (2, 2), without a
                          // click, so hovering must leave the memo unchanged.
                          QTest::mouseMove(ActiveWidget(), QPoint(2, 2));
                      }};
}

void SoakDriver::TypeMemo(SoakAction &a)
{
    a.edited = QStringLiteral("frmDocument");
    auto *box = ActiveWidget()->findChild<QPlainTextEdit *>(QStringLiteral("txtText"));
    const QString text = RandomText();
    a.what = QStringLiteral("type \"%1\" into the memo").arg(text);
    TypeText(box, text);
    // In 30 of 100 cases Enter follows the text, which starts a new line in the memo.
    if (Chance(0.3)) {
        a.what += QStringLiteral(" + Enter");
        QTest::keyClick(box, Qt::Key_Return);
    }
}

void SoakDriver::MemoKeys(SoakAction &a)
{
    a.edited = QStringLiteral("frmDocument");
    const Key &key = OneOf(MemoKeyPool());
    QWidget *target = KeyTarget();
    a.what = QStringLiteral("key %1 into %2").arg(QLatin1String(key.name), target->objectName());
    QTest::keyClick(target, key.key, key.modifiers);
}

void SoakDriver::AddMapChoices(QList<Choice> &choices)
{
    choices << Choice{12, [this](SoakAction &a) { Stroke(a); }};
    choices << Choice{2, [this](SoakAction &a) { StampValue(a); }};
    choices << Choice{4, [this](SoakAction &a) { MapKeys(a); }};
    // Ondan's reachability is the gate for all the Draw menu choices below; the items themselves
    // are drawn when a choice runs.
    if (Reachable(QStringLiteral("Ondan"))) {
        choices << Choice{4, [this](SoakAction &a) { Trigger(OneOf(kToolItems), a); }};
        choices << Choice{2, [this](SoakAction &a) { Trigger(OneOf(kMapKeyItems), a); }};
        choices << Choice{0.8, [this](SoakAction &a) { Trigger(QStringLiteral("Redraw"), a); }};
        choices << Choice{0.4, [this](SoakAction &a) {
                              // The erase-all asks to save first while a document is open.
                              a.replacesPicture = true;
                              // Only the save question is answered here: the open file is a null
                              // string, so RunWithQuestion queues no dialog answer.
                              RunWithQuestion(a, QStringLiteral("AllEraser"), !m_ctx.workspace.values.DocumentClosed,
                                              QString());
                          }};
    }
}

void SoakDriver::Stroke(SoakAction &a)
{
    auto *map = qobject_cast<MapWindow *>(ActiveWidget());
    MapCanvasView *view = map->View();
    // A stroke has 2 to 8 points.
    const int points = 2 + Pick(7);
    // Mostly inside the map frame (346 x 220 map units), now and then beyond its edges.
    auto coordinate = [this](double extent) {
        // In 10 of 100 cases a coordinate is drawn from [-20, extent + 20), so it can leave the
        // frame, which for x means -20 to 366. Otherwise it stays in [0, extent).
        return Chance(0.1) ? -20.0 + m_rng.generateDouble() * (extent + 40.0) : m_rng.generateDouble() * extent;
    };
    QList<QPointF> path;
    for (int i = 0; i < points; ++i)
        path << QPointF(coordinate(346), coordinate(220));
    a.what = QStringLiteral("stroke");
    for (const QPointF &p : path)
        a.what += QStringLiteral(" (%1,%2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
    // Converts map units into the view's widget pixels, so the path is given in map coordinates
    // whatever the zoom.
    auto at = [view](const QPointF &p) { return view->MapToWidget(float(p.x()), float(p.y())); };
    // Pressing at the first point, moving through the rest and releasing at the last makes one
    // drag.
    QTest::mousePress(view, Qt::LeftButton, {}, at(path.first()));
    for (qsizetype i = 1; i < path.size(); ++i)
        QTest::mouseMove(view, at(path.at(i)));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(path.last()));
}

void SoakDriver::StampValue(SoakAction &a)
{
    auto *map = qobject_cast<MapWindow *>(ActiveWidget());
    MapCanvasView *view = map->View();
    const float x = float(m_rng.generateDouble() * 346.0), y = float(m_rng.generateDouble() * 220.0);
    // What is typed on the pad, decided now so that the run stays one of the seed.
    static const QList<Key> padKeys = {{Qt::Key_1, {}, "1"},      {Qt::Key_2, {}, "2"},      {Qt::Key_9, {}, "9"},
                                       {Qt::Key_0, {}, "0"},      {Qt::Key_Period, {}, "."}, {Qt::Key_Minus, {}, "-"},
                                       {Qt::Key_Delete, {}, "AC"}};
    QList<Key> typed;
    // Zero to four pad keys are typed; with zero the pad is only confirmed or escaped.
    for (int n = Pick(5); n > 0; --n)
        typed << OneOf(padKeys);
    // The pad is confirmed with Return in 75 of 100 cases and dismissed with Escape otherwise.
    const bool confirm = Chance(0.75);
    a.what = QStringLiteral("value pad at (%1,%2):").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
    for (const Key &k : typed)
        a.what += QStringLiteral(" ") + QLatin1String(k.name);
    a.what += confirm ? QStringLiteral(" CR") : QStringLiteral(" Escape");
    // The zero-time timer is queued before the right click, so it fires in the next event loop
    // turn, which is inside a modal loop if the click opened one. It types only into an active
    // modal dialog named Form10 and does nothing otherwise.
    QTimer::singleShot(0, [typed, confirm] {
        auto *pad = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!pad || pad->objectName() != u"Form10")
            return;
        for (const Key &k : typed)
            QTest::keyClick(pad, k.key, k.modifiers);
        QTest::keyClick(pad, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    const QPoint at = view->MapToWidget(x, y);
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QTest::mouseRelease(view, Qt::RightButton, {}, at);
    // A window manager gives the activation back to the main window when the pad closes;
    // the offscreen platform leaves it with the closed pad.
    if (QApplication::activeWindow() != &m_main) {
        m_main.activateWindow();
        // A failed wait is recorded in the description and does not stop the run.
        if (!QTest::qWaitForWindowActive(&m_main))
            a.what += QStringLiteral(" (main window not active again)");
    }
}

void SoakDriver::MapKeys(SoakAction &a)
{
    // Undo, redo and zoom shortcuts go to the focused widget, just as the grid and memo keys do.
    const Key &key = OneOf(MapKeyPool());
    QWidget *target = KeyTarget();
    a.what = QStringLiteral("key %1 into %2").arg(QLatin1String(key.name), target->objectName());
    QTest::keyClick(target, key.key, key.modifiers);
}
