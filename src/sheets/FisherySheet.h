#pragma once

#include "document/WeatherDocument.h"
#include "sheets/EntrySheet.h"
#include "sheets/PointRules.h"
#include "sheets/SystemRules.h"

#include <QList>
#include <array>

class DirectionKeypad;
class GridEntry;
class KindKeypad;
class NumberKeypad;
class SheetGrid;
class TitleLabel;

// The fishery weather sheet (WindowNames::FisherySheet(), caption "漁業気象"): the pressure
// systems in Grid1 and the eight point series (fronts, rain and fog areas, isotherms,
// isobars) in Grid3 to Grid10, each grid under its title label. The number keypad serves
// the grid chosen last (ActiveFisheryGrid), whose title is highlighted; the direction and
// kind keypads always write into Grid1. Filled from the document whenever it becomes the
// active child window, stored back when another window takes over, when it closes and
// before the document is saved.
class FisherySheet : public EntrySheet
{
    Q_OBJECT
public:
    static constexpr int kGrids = 9; // Grid1, then Grid3 to Grid10

    explicit FisherySheet(AppContext &ctx, QWidget *parent = nullptr);

    // Document -> caption and the nine grids.
    void LoadFisherySheet();
    // The nine grids -> document.
    void StoreFisherySheet();
    void LoadFromDocument() override { LoadFisherySheet(); }
    void StoreIntoDocument() override { StoreFisherySheet(); }

    // The View menu command: fills the sheet even when it was already active (keeping what
    // was typed on it since it became active), puts every grid back on its first cell and
    // the keyboard on the pressure systems.
    void ShowFromMenu();

    // Grids by position: 0 is Grid1, 1 to 8 are Grid3 to Grid10 (series 0 to 7).
    SheetGrid &Grid(int index) const { return *m_grids[static_cast<std::size_t>(index)]; }
    GridEntry &Entry(int index) const { return *m_entries[static_cast<std::size_t>(index)]; }
    TitleLabel &Title(int index) const { return *m_titles[static_cast<std::size_t>(index)]; }
    // The name of the grid the number keypad serves: "Grid1", "Grid3" ... "Grid10".
    QString ActiveFisheryGrid() const;
    int ActiveGridIndex() const { return m_active; }
    static QString GridName(int index);

protected:
    void Activate() override;
    void Deactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildGrids();
    void BuildTitles();
    // A grid chosen by click or focus: it serves the number keypad and its title alone
    // is highlighted.
    void ChooseGrid(int index);
    void Highlight(int index);
    void OnNumberKey(int index);
    void OnKindBackspace(int index);

    SystemRules m_systemRules;
    std::array<PointRules, kSeriesCount> m_pointRules{PointRules(0), PointRules(1), PointRules(2), PointRules(3),
                                                      PointRules(4), PointRules(5), PointRules(6), PointRules(7)};
    std::array<SheetGrid *, kGrids> m_grids{};
    std::array<GridEntry *, kGrids> m_entries{};
    std::array<TitleLabel *, kGrids> m_titles{};
    NumberKeypad *m_numbers = nullptr;
    DirectionKeypad *m_directions = nullptr;
    KindKeypad *m_kinds = nullptr;
    int m_active = 0;
};
