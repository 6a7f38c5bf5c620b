#include "sheets/ShipSheet.h"

#include "document/KeypadVocabulary.h"
#include "document/SheetVocabulary.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowNames.h"
#include "sheets/DirectionKeypad.h"
#include "sheets/GridEntry.h"
#include "sheets/NumberKeypad.h"
#include "sheets/SheetBinding.h"
#include "sheets/SheetGrid.h"
#include "sheets/WeatherKeypad.h"

namespace {
// Fields 0-5 in columns 0-5; field 6, the spare, has no column.
constexpr auto kColumnOfField = SheetBinding::SameColumns<ShipRules::kColumns>();
// Column shares of the grid's width in 33 parts.
constexpr double kShares[ShipRules::kColumns] = {5, 5, 5, 4, 6.5, 4};
constexpr double kParts = 33;

// Layout in twips: the station sheet's keypads, 30 twips further right and down.
constexpr int kGridLeft = 3330, kGridTop = 270, kGridWidth = 5415, kGridHeight = 3855;
// The weather keypad's seventh row reaches 360 twips lower than the other keypads.
constexpr int kSheetWidth = 11565, kSheetHeight = 7695;
} // namespace

ShipSheet::ShipSheet(AppContext &ctx, QWidget *parent)
    : EntrySheet(ctx, SheetVocabulary::kShipSheet, WindowNames::ShipSheetCode(), parent)
{
    m_grid = new SheetGrid(kEntries, ShipRules::kColumns, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setAccessibleName(SheetVocabulary::kShipSheet);
    m_grid->setGeometry(m_scale.Rect(kGridLeft, kGridTop, kGridWidth, kGridHeight));
    m_grid->SetColumnWidths(SheetGrid::ShareWidths(kGridWidth, kParts, kShares), m_scale);
    QStringList headers;
    for (const QString &text : SheetVocabulary::kShipHeader)
        headers << text;
    m_grid->SetHeaderTexts(headers);
    m_grid->SetCurrentCell(1, 0);

    m_directions = new DirectionKeypad(m_scale, 660, 4920, KeypadVocabulary::kDirectionCount, this);
    m_directions->AddTitle(KeypadVocabulary::kWindDirectionTitle, 1680, 5640, 2610, 330, true);
    m_numbers = new NumberKeypad(m_scale, 5370, 4920, this);
    m_weather = new WeatherKeypad(m_scale, 7350, 4920, 8910, 4530, this);
    m_entry = new GridEntry(*m_grid, m_rules, this);
    m_entry->Attach(m_numbers, m_directions, m_weather);
    m_entry->SetAdvanceAfterChoice([this] { return AdvancesAfterChoice(); });

    // The grid comes first in tab order, then the keypads.
    setTabOrder(m_grid, m_directions);
    setTabOrder(m_directions, m_numbers);
    setTabOrder(m_numbers, m_weather);
    SetFirstFocus(m_grid);
    SetContentSize(kSheetWidth, kSheetHeight);
}

void ShipSheet::LoadShipSheet()
{
    UpdateCaption();
    SheetBinding::LoadGrid(*m_grid, m_ctx.workspace.document.ships, kColumnOfField);
}

void ShipSheet::StoreShipSheet()
{
    SheetBinding::StoreGrid(*m_grid, m_ctx.workspace.document.ships, kColumnOfField);
}

void ShipSheet::ShowFromMenu()
{
    // What was typed since the sheet became active is not in the document yet: the fill
    // would throw it away.
    if (IsActiveSheet())
        StoreShipSheet();
    LoadShipSheet();
    m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->SetCurrentCell(1, 0);
}

void ShipSheet::Activate()
{
    LoadShipSheet();
    m_grid->SetCurrentCell(1, 0);
}

void ShipSheet::Deactivate()
{
    StoreShipSheet();
}
