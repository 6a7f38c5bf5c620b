#include "sheets/GridEntry.h"

#include "document/KeypadVocabulary.h"
#include "document/LeadingNumber.h"
#include "sheets/EntryRules.h"
#include "sheets/Keypad.h"
#include "sheets/SheetGrid.h"

using Column = EntryRules::Column;

GridEntry::GridEntry(SheetGrid &grid, const EntryRules &rules, QObject *parent)
    : QObject(parent), m_grid(grid), m_rules(rules)
{
    connect(&grid, &SheetGrid::CharacterTyped, this, &GridEntry::KeyPress);
}

void GridEntry::Attach(Keypad *numbers, Keypad *directions, Keypad *weather)
{
    if (numbers)
        connect(numbers, &Keypad::Clicked, this, &GridEntry::NumberKey);
    if (directions)
        connect(directions, &Keypad::Clicked, this, &GridEntry::DirectionKey);
    if (weather) {
        connect(weather, &Keypad::Clicked, this, &GridEntry::WeatherKey);
        connect(weather, &Keypad::BackspacePressed, this, &GridEntry::WeatherBackspace);
    }
}

bool GridEntry::RangeCheck(EntryRules::Check check)
{
    const int column = m_grid.Col();
    if (m_rules.Kind(column) != Column::Number ||
        !m_rules.OutOfRange(column, LeadingNumber(m_grid.CurrentText()), check))
        return true;
    m_grid.SetCurrentText(QString());
    return false;
}

bool GridEntry::ConfirmAndAdvance(EntryRules::Check check)
{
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
    const Column kind = m_rules.Kind(m_grid.Col());
    if (kind != Column::Name && m_grid.Row() > 0) {
        if (code == SheetGrid::kBackspace) {
            m_grid.SetCurrentText(QString());
        } else if (kind == Column::Number && (code == '-' || (code >= '0' && code <= '9'))) {
            Append(QChar(code));
            RangeCheck(EntryRules::Check::Typed);
            return;
        }
    }
    if (code == SheetGrid::kEnter)
        ConfirmAndAdvance(EntryRules::Check::Enter);
}

void GridEntry::NumberKey(int index)
{
    const int column = m_grid.Col();
    if (index == KeypadVocabulary::kConfirm) {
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
    const int column = m_grid.Col();
    if (index >= 0 && index < KeypadVocabulary::kDirectionCount && m_grid.Row() > 0 &&
        m_rules.Kind(column) == Column::Direction) {
        m_grid.SetCurrentText(KeypadVocabulary::kDirectionText[index]);
        if (index == KeypadVocabulary::kLightWindButton)
            m_grid.SetText(m_grid.Row(), column + 1, QString()); // a light wind has no force
    }
    GiveGridFocus();
}

void GridEntry::WeatherKey(int index)
{
    if (index >= 0 && index < KeypadVocabulary::kWeatherCount && m_grid.Row() > 0 &&
        m_rules.Kind(m_grid.Col()) == Column::Weather)
        m_grid.SetCurrentText(KeypadVocabulary::kWeatherText[index]);
    GiveGridFocus();
}

void GridEntry::KindKey(int index)
{
    if (index >= 0 && index < KeypadVocabulary::kKindCount && m_grid.Row() > 0) {
        const Column wanted = index < KeypadVocabulary::kStateCount ? Column::State : Column::System;
        if (m_rules.Kind(m_grid.Col()) == wanted)
            m_grid.SetCurrentText(KeypadVocabulary::kKindText[index]);
    }
    GiveGridFocus();
}

void GridEntry::WeatherBackspace(int index)
{
    Q_UNUSED(index);
    if (m_rules.Kind(m_grid.Col()) == Column::Weather)
        m_grid.SetCurrentText(QString());
}

void GridEntry::Append(QChar ch)
{
    m_grid.SetCurrentText(m_grid.CurrentText() + ch);
}

void GridEntry::GiveGridFocus()
{
    m_grid.setFocus(Qt::OtherFocusReason);
}
