#pragma once

#include "sheets/EntrySheet.h"
#include "sheets/StationRules.h"

#include <QList>

class DirectionKeypad;
class GridEntry;
class NumberKeypad;
class QLineEdit;
class SheetGrid;
class WeatherKeypad;

// The station weather sheet (WindowNames::StationSheet(), caption "各地の天気"): the wind,
// weather, pressure and temperature of the 55 main and 55 auxiliary stations, with the
// entrant's name and the entry date above the grid and the three keypads below it.
// Filled from the document whenever it becomes the active child window, stored back
// when another window takes over, when it closes and before the document is saved.
class StationSheet : public EntrySheet
{
    Q_OBJECT
public:
    explicit StationSheet(AppContext &ctx, QWidget *parent = nullptr);

    // Document -> caption, header fields and grid; then the menus of a filled sheet.
    void LoadStationSheet();
    // Header fields and grid -> document.
    void StoreStationSheet();
    void LoadFromDocument() override { LoadStationSheet(); }
    void StoreIntoDocument() override { StoreStationSheet(); }

    SheetGrid &Grid() const { return *m_grid; }
    QLineEdit *HeaderField(int index) const { return m_text1.value(index); }
    GridEntry &Entry() const { return *m_entry; }
    int LastCol() const { return m_lastCol; }

protected:
    void Activate() override;
    void Deactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildHeaderFields();
    void BuildGrid();
    void OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void OnFocusChanged(QWidget *old, QWidget *now);
    // The cell that goes on from the header: the first station while its row is empty,
    // else the cell that was current when the header was entered.
    void LeaveHeader();
    bool RowOneHoldsData() const;

    StationRules m_rules;
    QList<QLineEdit *> m_text1;
    SheetGrid *m_grid = nullptr;
    NumberKeypad *m_numbers = nullptr;
    DirectionKeypad *m_directions = nullptr;
    WeatherKeypad *m_weather = nullptr;
    GridEntry *m_entry = nullptr;
    int m_lastCol = 0;         // the column current when the current cell was last left
    bool m_gridReady = false;  // name-column skipping is off while the grid is built
    bool m_inHeader = false;   // the focus went to a header field and has not come back
    int m_rowBeforeHeader = 0; // the current cell when the header was entered
    int m_colBeforeHeader = 0;
};
