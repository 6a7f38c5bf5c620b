/*
 * Turns keys typed into one grid and clicks on its keypads into cell text, following the grid's
 * EntryRules. Keyboard characters come through SheetGrid::CharacterTyped. Keypad buttons come
 * through the Attach connections. Both paths share a CodeTyping helper that gathers the keys of a
 * button code. Every path that does not continue a code closes it first. Confirming runs the range
 * check and then the rules' Advance. After a direction, weather or kind choice the entry can also
 * advance by itself, when the callback allows it.
 */
#include "sheets/GridEntry.h"

#include "document/KeypadVocabulary.h"
#include "document/LeadingNumber.h"
#include "sheets/EntryRules.h"
#include "sheets/Keypad.h"
#include "sheets/SheetGrid.h"

#include <QEvent>

using Column = EntryRules::Column;

namespace {
// A caption as the code hint shows it: without the spaces that lay it out on its button.
QString HintCaption(QString caption)
{
    // Both the ASCII space and the ideographic space U+3000 are removed.
    return caption.remove(QLatin1Char(' ')).remove(QChar(0x3000));
}
} // namespace

GridEntry::GridEntry(SheetGrid &grid, const EntryRules &rules, QObject *parent)
    : QObject(parent), m_grid(grid), m_rules(rules), m_typing(new CodeTyping(grid, this))
{
    connect(&grid, &SheetGrid::CharacterTyped, this, &GridEntry::KeyPress);
    // A code is typed into one cell: moving on in any other way closes it where it stands.
    connect(&grid, &SheetGrid::CurrentCellChanged, m_typing, [this] { m_typing->Finish(); });
    // The filter watches the grid's FocusOut so that an open code can be closed.
    grid.installEventFilter(this);
}

void GridEntry::Attach(Keypad *numbers, Keypad *directions, Keypad *weather)
{
    if (numbers)
        connect(numbers, &Keypad::Clicked, this, &GridEntry::NumberKey);
    if (directions) {
        connect(directions, &Keypad::Clicked, this, &GridEntry::DirectionKey);
        // The count is clamped so that CodesHere never reads past the vocabulary tables.
        m_directionButtons = qMin(directions->ButtonCount(), KeypadVocabulary::kDirectionCount);
    }
    if (weather) {
        connect(weather, &Keypad::Clicked, this, &GridEntry::WeatherKey);
        connect(weather, &Keypad::BackspacePressed, this, &GridEntry::WeatherBackspace);
        m_weatherButtons = qMin(weather->ButtonCount(), KeypadVocabulary::kWeatherCount);
    }
}

void GridEntry::AttachKinds(Keypad *kinds)
{
    if (!kinds)
        return;
    connect(kinds, &Keypad::Clicked, this, &GridEntry::KindKey);
    m_kindButtons = qMin(kinds->ButtonCount(), KeypadVocabulary::kKindCount);
}

bool GridEntry::RangeCheck(EntryRules::Check check)
{
    const int column = m_grid.Col();
    // Only number columns are checked. The value tested is the leading number of the cell's text.
    if (m_rules.Kind(column) != Column::Number ||
        !m_rules.OutOfRange(column, LeadingNumber(m_grid.CurrentText()), check))
        return true;
    // A failing cell is cleared and flashed in place; the current cell is not moved.
    m_grid.SetCurrentText(QString());
    m_grid.FlashCell(m_grid.Row(), column);
    return false;
}

bool GridEntry::ConfirmAndAdvance(EntryRules::Check check)
{
    // On failure Advance is skipped, so the entry stays on the cleared cell.
    if (!RangeCheck(check)) {
        GiveGridFocus();
        return false;
    }
    m_rules.Advance(m_grid);
    GiveGridFocus();
    return true;
}

void GridEntry::KeyPress(int code)
{
    // RowConfirmed is emitted for every Enter, before the key is handled and even when the range
    // check then fails.
    if (code == SheetGrid::kEnter)
        emit m_grid.RowConfirmed();
    const bool actsAlone = code == SheetGrid::kEnter || code == SheetGrid::kBackspace;
    if (m_typing->IsOpen()) {
        // A true result from TypeCode means the key continued a code or completed one, and it is
        // used up.
        if (!actsAlone && TypeCode(QChar(char16_t(code))))
            return;
        // The keys so far make no code with this one: they are dropped, and the key acts
        // afresh (a slip costs one key, not two).
        m_typing->Finish();
    }
    const Column kind = m_rules.Kind(m_grid.Col());
    // Row 0 is the header and name columns are labels, so keys there only reach the Enter handling
    // below.
    if (kind != Column::Name && m_grid.Row() > 0) {
        if (code == SheetGrid::kBackspace) {
            m_grid.SetCurrentText(QString());
        } else if (kind == Column::Number && (code == '-' || (code >= '0' && code <= '9'))) {
            Append(QChar(char16_t(code)));
            // Typed digits are checked at once. A value that goes out of range is cleared at the
            // keystroke that crossed the limit.
            RangeCheck(EntryRules::Check::Typed);
            return;
        } else if (!actsAlone && TypeCode(QChar(char16_t(code)))) {
            return;
        }
    }
    // Enter confirms even in the header or a name column, where RangeCheck passes and the rules
    // decide the walk.
    if (code == SheetGrid::kEnter)
        ConfirmAndAdvance(EntryRules::Check::Enter);
}

void GridEntry::NumberKey(int index)
{
    m_typing->Finish();
    const int column = m_grid.Col();
    if (index == KeypadVocabulary::kConfirm) {
        emit m_grid.RowConfirmed();
        ConfirmAndAdvance(EntryRules::Check::Keypad);
        return;
    }
    if (index == KeypadVocabulary::kClear) {
        // The station names are labels, not entries: clearing stops short of them.
        if (m_rules.Kind(column) != Column::Name)
            m_grid.SetCurrentText(QString());
    } else if (index >= 0 && index < KeypadVocabulary::kNumberCount && m_grid.Row() > 0 &&
               m_rules.Kind(column) == Column::Number) {
        // Unchecked until "CR": a value is often built through an out-of-range prefix.
        Append(KeypadVocabulary::kNumberCaption[index].at(0));
    }
    GiveGridFocus();
}

void GridEntry::DirectionKey(int index)
{
    m_typing->Finish();
    if (WriteDirection(index))
        AfterChoice();
    GiveGridFocus();
}

void GridEntry::WeatherKey(int index)
{
    m_typing->Finish();
    if (WriteWeather(index))
        AfterChoice();
    GiveGridFocus();
}

void GridEntry::KindKey(int index)
{
    m_typing->Finish();
    if (WriteKind(index))
        AfterChoice();
    GiveGridFocus();
}

void GridEntry::WeatherBackspace(int index)
{
    Q_UNUSED(index);
    m_typing->Finish();
    if (m_rules.Kind(m_grid.Col()) == Column::Weather)
        m_grid.SetCurrentText(QString());
}

bool GridEntry::WriteDirection(int index)
{
    const int column = m_grid.Col();
    if (index < 0 || index >= KeypadVocabulary::kDirectionCount || m_grid.Row() == 0 ||
        m_rules.Kind(column) != Column::Direction)
        return false;
    m_grid.SetCurrentText(KeypadVocabulary::kDirectionText[index]);
    // The cell to the right of the direction is cleared in the same row.
    if (index == KeypadVocabulary::kLightWindButton)
        m_grid.SetText(m_grid.Row(), column + 1, QString()); // a light wind has no force
    return true;
}

bool GridEntry::WriteWeather(int index)
{
    if (index < 0 || index >= KeypadVocabulary::kWeatherCount || m_grid.Row() == 0 ||
        m_rules.Kind(m_grid.Col()) != Column::Weather)
        return false;
    m_grid.SetCurrentText(KeypadVocabulary::kWeatherText[index]);
    return true;
}

bool GridEntry::WriteKind(int index)
{
    if (index < 0 || index >= KeypadVocabulary::kKindCount || m_grid.Row() == 0)
        return false;
    // Buttons below kStateCount are states and the rest are system kinds. A button is only written
    // into a cell of its own kind.
    const Column wanted = index < KeypadVocabulary::kStateCount ? Column::State : Column::System;
    if (m_rules.Kind(m_grid.Col()) != wanted)
        return false;
    m_grid.SetCurrentText(KeypadVocabulary::kKindText[index]);
    return true;
}

bool GridEntry::Choose(Column kind, int button)
{
    switch (kind) {
    case Column::Direction:
        return WriteDirection(button);
    case Column::Weather:
        return WriteWeather(button);
    case Column::State:
    case Column::System:
        return WriteKind(button);
    default:
        return false;
    }
}

CodeTyping::Codes GridEntry::CodesHere() const
{
    CodeTyping::Codes codes;
    if (m_grid.Row() == 0)
        return codes;
    switch (m_rules.Kind(m_grid.Col())) {
    case Column::Direction:
        for (int i = 0; i < m_directionButtons; ++i)
            codes.append({KeypadVocabulary::kDirectionCode[i], HintCaption(KeypadVocabulary::kDirectionCaption[i]), i});
        break;
    case Column::Weather:
        for (int i = 0; i < m_weatherButtons; ++i)
            codes.append({KeypadVocabulary::kWeatherCode[i], HintCaption(KeypadVocabulary::kWeatherCaption[i]), i});
        break;
    case Column::State:
        // The state codes are limited to the states the attached keypad actually has.
        for (int i = 0; i < qMin(m_kindButtons, KeypadVocabulary::kStateCount); ++i)
            codes.append({KeypadVocabulary::kKindCode[i], HintCaption(KeypadVocabulary::kKindCaption[i]), i});
        break;
    case Column::System:
        // The system-kind codes run from kStateCount up to the keypad's button count. There are
        // none when the keypad has no more buttons than states.
        for (int i = KeypadVocabulary::kStateCount; i < m_kindButtons; ++i)
            codes.append({KeypadVocabulary::kKindCode[i], HintCaption(KeypadVocabulary::kKindCaption[i]), i});
        break;
    default:
        break;
    }
    return codes;
}

bool GridEntry::TypeCode(QChar key)
{
    const CodeTyping::Codes codes = CodesHere();
    if (codes.isEmpty())
        return false;
    const Column kind = m_rules.Kind(m_grid.Col());
    int button = -1;
    // Type fills in button only when it returns Chosen.
    switch (m_typing->Type(codes, key, button)) {
    case CodeTyping::Step::NoCode:
        return false;
    case CodeTyping::Step::Partial:
        return true;
    case CodeTyping::Step::Chosen:
        // A chosen code uses up the key even when Choose refuses it.
        if (Choose(kind, button))
            AfterChoice();
        return true;
    }
    return false;
}

void GridEntry::AfterChoice()
{
    // Nothing moves on unless a callback is set and it returns true. The confirm uses the Enter
    // check.
    if (m_advanceAfterChoice && m_advanceAfterChoice())
        ConfirmAndAdvance(EntryRules::Check::Enter);
}

bool GridEntry::eventFilter(QObject *watched, QEvent *event)
{
    // A code is typed in one go: the keyboard leaving the grid closes it.
    if (watched == &m_grid && event->type() == QEvent::FocusOut)
        m_typing->Finish();
    return QObject::eventFilter(watched, event);
}

void GridEntry::Append(QChar ch)
{
    m_grid.SetCurrentText(m_grid.CurrentText() + ch);
}

void GridEntry::GiveGridFocus()
{
    m_grid.setFocus(Qt::OtherFocusReason);
}
