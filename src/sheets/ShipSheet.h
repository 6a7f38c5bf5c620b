#pragma once

#include "sheets/EntrySheet.h"
#include "sheets/ShipRules.h"

class DirectionKeypad;
class GridEntry;
class NumberKeypad;
class SheetGrid;
class WeatherKeypad;

// The ship and buoy report sheet (WindowNames::ShipSheet(), caption "海洋ブイ及び船舶の報告"):
// position, wind, weather and pressure of up to 55 reports, one a row, with the three
// keypads below the grid. Filled from the document whenever it becomes the active child
// window, stored back when another window takes over, when it closes and before the
// document is saved. The reports' spare field is never shown and never written here.
class ShipSheet : public EntrySheet
{
    Q_OBJECT
public:
    explicit ShipSheet(AppContext &ctx, QWidget *parent = nullptr);

    // Document -> caption and grid.
    void LoadShipSheet();
    // Grid -> document (the spare field is left as it is).
    void StoreShipSheet();
    void LoadFromDocument() override { LoadShipSheet(); }
    void StoreIntoDocument() override { StoreShipSheet(); }

    // The View menu command: fills the sheet even when it was already active (keeping what
    // was typed on it since it became active), and puts the grid's first cell under the
    // keyboard.
    void ShowFromMenu();

    SheetGrid &Grid() const { return *m_grid; }
    GridEntry &Entry() const { return *m_entry; }

protected:
    void Activate() override;
    void Deactivate() override;

private:
    ShipRules m_rules;
    SheetGrid *m_grid = nullptr;
    NumberKeypad *m_numbers = nullptr;
    DirectionKeypad *m_directions = nullptr;
    WeatherKeypad *m_weather = nullptr;
    GridEntry *m_entry = nullptr;
};
