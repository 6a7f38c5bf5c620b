/*
 * Lays out the fishery sheet: one pressure-system grid, eight point-series grids with a title
 * label over each, and the direction, number and kind keypads. Each grid has its own GridEntry and
 * rule object. The direction and kind keypads are wired only to the system grid's entry. The
 * number keypad is routed by the sheet to whichever grid was last chosen through focus, a click,
 * or a left click on its title; only that grid's title is highlighted. Load and Store copy all
 * nine grids to and from the document through SheetBinding, with Activate loading and Deactivate
 * storing.
 */
#include "sheets/FisherySheet.h"

#include "document/KeypadVocabulary.h"
#include "document/SheetVocabulary.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowNames.h"
#include "sheets/DirectionKeypad.h"
#include "sheets/GridEntry.h"
#include "sheets/KindKeypad.h"
#include "sheets/NumberKeypad.h"
#include "sheets/SheetBinding.h"
#include "sheets/SheetGrid.h"
#include "sheets/TitleLabel.h"

#include <QMouseEvent>

namespace {
constexpr auto kSystemColumnOfField = SheetBinding::SameColumns<SystemRules::kColumns>();
constexpr auto kPointColumnOfField = SheetBinding::SameColumns<PointRules::kColumns>();
// Column shares of the pressure-system grid's width in 64 parts, of a point grid's in 14.
constexpr double kSystemShares[SystemRules::kColumns] = {5, 5, 4, 5, 7, 5, 4, 5, 5, 5, 5, 5};
constexpr double kSystemParts = 64;
constexpr double kPointShares[PointRules::kColumns] = {5, 6};
constexpr double kPointParts = 14;

// Layout in twips.
constexpr int kSystemLeft = 240, kSystemTop = 450, kSystemWidth = 11475, kSystemHeight = 2265;
constexpr int kSystemTitleLeft = 5085, kSystemTitleTop = 90, kSystemTitleWidth = 1575, kSystemTitleHeight = 315;
constexpr int kPointTop = 3480, kPointWidth = 1485, kPointHeight = 1335;
constexpr int kPointLeft[kSeriesCount] = {60, 1530, 3000, 4470, 5940, 7410, 8880, 10350};
constexpr int kPointTitleTop = 3120, kTitleHeight = 330;
constexpr int kPointTitleLeft[kSeriesCount] = {240, 1710, 3180, 4650, 6360, 7830, 9180, 10650};
// Fronts, areas and isolines have titles of their own widths.
constexpr int kPointTitleWidth[kSeriesCount] = {1020, 1020, 1020, 1020, 540, 540, 780, 780};
constexpr int kRingLeft = 1095, kKeypadTop = 5340;
constexpr int kRingTitleLeft = 2220, kRingTitleTop = 6060, kRingTitleWidth = 2385;
constexpr int kNumbersLeft = 5805;
constexpr int kKindsLeft = 7800, kKindTitleLeft = 8460, kKindTitleTop = 4980;
// Both sizes leave a 240-twip margin: 11955 = 240 + 11475 + 240, and 7365 = 5340 + 1785 (the
// ring's height) + 240.
constexpr int kSheetWidth = 11955, kSheetHeight = 7365;
} // namespace

FisherySheet::FisherySheet(AppContext &ctx, QWidget *parent)
    : EntrySheet(ctx, SheetVocabulary::kFisherySheet, WindowNames::FisherySheetCode(), parent)
{
    setObjectName(WindowNames::FisherySheet());
    BuildGrids();
    BuildTitles();

    // Only the compass buttons are built here, so the two inner cells of the ring stay free for
    // the title.
    m_directions = new DirectionKeypad(m_scale, kRingLeft, kKeypadTop, KeypadVocabulary::kCompassCount, this);
    m_directions->AddTitle(KeypadVocabulary::kProgressDirectionTitle, kRingTitleLeft, kRingTitleTop, kRingTitleWidth,
                           kTitleHeight, true);
    m_numbers = new NumberKeypad(m_scale, kNumbersLeft, kKeypadTop, this);
    m_kinds = new KindKeypad(m_scale, kKindsLeft, kKeypadTop, kKindTitleLeft, kKindTitleTop, this);

    // The number keypad is left out of Attach on purpose: OnNumberKey sends its buttons to
    // whichever grid is active, not always to this one.
    GridEntry &systems = Entry(0);
    systems.Attach(nullptr, m_directions, nullptr);
    systems.AttachKinds(m_kinds);
    systems.SetAdvanceAfterChoice([this] { return AdvancesAfterChoice(); });
    // The kind keypad's backspace is handled by the sheet, because the GridEntry only clears
    // weather cells on backspace.
    connect(m_kinds, &Keypad::BackspacePressed, this, &FisherySheet::OnKindBackspace);
    connect(m_numbers, &Keypad::Clicked, this, &FisherySheet::OnNumberKey);

    // Tab order: the nine grids from the left, then the keypads.
    QWidget *previous = m_grids[0];
    // The chain covers the eight grids after the first, then the three keypads, with each widget
    // linked to the one before it.
    for (QWidget *next :
         QList<QWidget *>{m_grids.begin() + 1, m_grids.end()} + QList<QWidget *>{m_directions, m_numbers, m_kinds}) {
        setTabOrder(previous, next);
        previous = next;
    }
    SetFirstFocus(m_grids[0]);
    SetContentSize(kSheetWidth, kSheetHeight);
}

void FisherySheet::BuildGrids()
{
    auto *systems = new SheetGrid(kEntries, SystemRules::kColumns, this);
    systems->setGeometry(m_scale.Rect(kSystemLeft, kSystemTop, kSystemWidth, kSystemHeight));
    systems->SetColumnWidths(SheetGrid::ShareWidths(kSystemWidth, kSystemParts, kSystemShares), m_scale);
    QStringList headers;
    for (const QString &text : SheetVocabulary::kSystemHeader)
        headers << text;
    systems->SetHeaderTexts(headers);
    systems->setAccessibleName(SheetVocabulary::kSystemTitle);
    m_grids[0] = systems;
    // The rule objects are members of the sheet; each GridEntry keeps a reference to its own.
    m_entries[0] = new GridEntry(*systems, m_systemRules, this);

    const QStringList pointHeaders{SheetVocabulary::kPointHeader[0], SheetVocabulary::kPointHeader[1]};
    for (int s = 0; s < kSeriesCount; ++s) {
        auto *grid = new SheetGrid(kEntries, PointRules::kColumns, this);
        grid->setGeometry(m_scale.Rect(kPointLeft[s], kPointTop, kPointWidth, kPointHeight));
        grid->SetColumnWidths(SheetGrid::ShareWidths(kPointWidth, kPointParts, kPointShares), m_scale);
        grid->SetHeaderTexts(pointHeaders);
        grid->setAccessibleName(SheetVocabulary::kSeriesTitle[s]);
        // Position 0 belongs to the system grid, so series s goes to position s + 1.
        m_grids[static_cast<std::size_t>(s + 1)] = grid;
        m_entries[static_cast<std::size_t>(s + 1)] =
            new GridEntry(*grid, m_pointRules[static_cast<std::size_t>(s)], this);
    }
    for (int g = 0; g < kGrids; ++g) {
        SheetGrid *grid = m_grids[static_cast<std::size_t>(g)];
        grid->setObjectName(GridName(g));
        // Every grid starts on its first cell, never on its header row, so that the first
        // key typed into any of them lands in an entry.
        grid->SetCurrentCell(1, 0);
        // Both the grid and its viewport are watched. Focus arrives at the grid, while mouse
        // presses arrive at the viewport, and either one must choose the grid.
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }
}

void FisherySheet::BuildTitles()
{
    auto *system = new TitleLabel(SheetVocabulary::kSystemTitle, this);
    system->setGeometry(m_scale.Rect(kSystemTitleLeft, kSystemTitleTop, kSystemTitleWidth, kSystemTitleHeight));
    m_titles[0] = system;
    for (int s = 0; s < kSeriesCount; ++s) {
        auto *title = new TitleLabel(SheetVocabulary::kSeriesTitle[s], this);
        title->setGeometry(m_scale.Rect(kPointTitleLeft[s], kPointTitleTop, kPointTitleWidth[s], kTitleHeight));
        m_titles[static_cast<std::size_t>(s + 1)] = title;
    }
    for (int i = 0; i < kGrids; ++i) {
        TitleLabel *title = m_titles[static_cast<std::size_t>(i)];
        // The labels are named Label6_0 to Label6_8, in grid order.
        title->setObjectName(QStringLiteral("Label6_%1").arg(i));
        // The filter lets a left click on a title choose that title's grid.
        title->installEventFilter(this);
    }
}

// Position 0 gives "Grid1", 1 gives "Grid3" and 8 gives "Grid10".
QString FisherySheet::GridName(int index)
{
    // Grid2 was never part of the sheet: the point grids are numbered from 3.
    return QStringLiteral("Grid%1").arg(index == 0 ? 1 : index + 2);
}

QString FisherySheet::ActiveFisheryGrid() const
{
    return GridName(m_active);
}

void FisherySheet::LoadFisherySheet()
{
    const WeatherDocument &doc = m_ctx.workspace.document;
    // The caption is refreshed first, because the document path may have changed since the last
    // load.
    UpdateCaption();
    SheetBinding::LoadGrid(*m_grids[0], doc.systems, kSystemColumnOfField);
    for (std::size_t s = 0; s < kSeriesCount; ++s)
        SheetBinding::LoadGrid(*m_grids[s + 1], doc.series[s].points, kPointColumnOfField);
}

void FisherySheet::StoreFisherySheet()
{
    WeatherDocument &doc = m_ctx.workspace.document;
    // The same column maps as in loading are used, so a store followed by a load gives back the
    // same cells.
    SheetBinding::StoreGrid(*m_grids[0], doc.systems, kSystemColumnOfField);
    for (std::size_t s = 0; s < kSeriesCount; ++s)
        SheetBinding::StoreGrid(*m_grids[s + 1], doc.series[s].points, kPointColumnOfField);
}

void FisherySheet::ShowFromMenu()
{
    // What was typed since the sheet became active is not in the document yet: the fill
    // would throw it away.
    if (IsActiveSheet())
        StoreFisherySheet();
    LoadFisherySheet();
    // Focus is given before the cells are reset. A focus-in on the system grid already chooses it
    // through eventFilter; the assignment below covers the case where focus has not arrived.
    m_grids[0]->setFocus(Qt::OtherFocusReason);
    for (SheetGrid *grid : m_grids)
        grid->SetCurrentCell(1, 0);
    // The pressure systems are the section in use, whether or not the focus has reached
    // the grid yet (the window may still be coming up).
    m_active = 0;
    Highlight(0);
}

void FisherySheet::Activate()
{
    LoadFisherySheet();
    // Only the system grid is reset here. The other grids keep their current cells across
    // activations.
    m_grids[0]->SetCurrentCell(1, 0);
}

void FisherySheet::Deactivate()
{
    StoreFisherySheet();
}

void FisherySheet::ChooseGrid(int index)
{
    m_active = index;
    Highlight(index);
}

void FisherySheet::Highlight(int index)
{
    // Every title is cleared before one is set, so at most one title is highlighted at a time.
    for (TitleLabel *title : m_titles)
        title->SetHighlighted(false);
    m_titles[static_cast<std::size_t>(index)]->SetHighlighted(true);
}

void FisherySheet::OnNumberKey(int index)
{
    // m_active follows the last grid chosen, so digits go to that grid even after the focus has
    // moved onto the keypad.
    Entry(m_active).NumberKey(index);
}

void FisherySheet::OnKindBackspace(int index)
{
    Q_UNUSED(index);
    SheetGrid &systems = *m_grids[0];
    const int column = systems.Col();
    // Only columns 0, 4 and 5 of the system grid are cleared. In any other column this backspace
    // does nothing.
    if (column == 0 || column == 4 || column == 5)
        systems.SetCurrentText(QString());
}

bool FisherySheet::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A grid is chosen on focus and on any mouse button, but not on the sheet's other events.
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress) {
        for (int g = 0; g < kGrids; ++g) {
            SheetGrid *grid = m_grids[static_cast<std::size_t>(g)];
            if (watched == grid || watched == grid->viewport()) {
                ChooseGrid(g);
                break;
            }
        }
    }
    // A left click on a title chooses its grid and gives it the focus. Returning true stops the
    // label from getting the press itself.
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < kGrids; ++i) {
            if (watched == m_titles[static_cast<std::size_t>(i)]) {
                ChooseGrid(i);
                Grid(i).setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
    }
    // Every event that was not swallowed above goes on as usual.
    return EntrySheet::eventFilter(watched, event);
}
