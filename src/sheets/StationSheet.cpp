#include "sheets/StationSheet.h"

#include "document/KeypadVocabulary.h"
#include "document/SheetVocabulary.h"
#include "document/StationNames.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowNames.h"
#include "sheets/DirectionKeypad.h"
#include "sheets/GridEntry.h"
#include "sheets/JapaneseFonts.h"
#include "sheets/NumberKeypad.h"
#include "sheets/SheetBinding.h"
#include "sheets/SheetGrid.h"
#include "sheets/WeatherKeypad.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {
// Grid column of each station field: main station 1-5, auxiliary 7-11.
constexpr std::array<int, kStationFields> kColumnOfField = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
// Column shares of the grid's width in 72 parts.
constexpr double kShares[StationRules::kColumns] = {10, 5, 4, 7, 4, 4, 10, 5, 4, 7, 4, 4};
constexpr double kParts = 72;

// Layout in twips.
constexpr int kGridLeft = 270, kGridTop = 630, kGridWidth = 11355, kGridHeight = 3525;
// The weather keypad's seventh row reaches 360 twips lower than the other keypads.
constexpr int kSheetWidth = 11895, kSheetHeight = 7665;
struct FieldPlace
{
    int left, top, width, labelLeft, labelTop;
};
// Text1(0) with its label before it; Text1(1)-(4) with their units after them.
constexpr FieldPlace kFields[kHeaderFields] = {{2115, 150, 2895, 855, 210},
                                               {7200, 150, 570, 7815, 240},
                                               {8130, 150, 345, 8535, 240},
                                               {8880, 150, 345, 9255, 240},
                                               {9600, 150, 345, 10005, 240}};
constexpr int kFieldHeight = 360;
constexpr int kDateLabelLeft = 5955, kDateLabelTop = 240;

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(JapaneseFonts::Gothic(12));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->adjustSize();
    return label;
}
// The date fields are only a few figures wide: where the gothic's figures run wider
// than the field at 12 points, a smaller size keeps a whole year or day in sight.
void fitFigures(QLineEdit &field, int figures)
{
    const QString sample(figures, QLatin1Char('0'));
    QFont font = field.font();
    // The line edit's frame and its own margin of two pixels on either side.
    const int room = field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) - 4;
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(sample) > room)
        font.setPointSize(font.pointSize() - 1);
    field.setFont(font);
}
} // namespace

StationSheet::StationSheet(AppContext &ctx, QWidget *parent)
    : EntrySheet(ctx, SheetVocabulary::kStationSheet, WindowNames::StationSheetCode(), parent)
{
    BuildHeaderFields();
    BuildGrid();

    m_directions = new DirectionKeypad(m_scale, 630, 4890, KeypadVocabulary::kDirectionCount, this);
    m_directions->AddTitle(KeypadVocabulary::kWindDirectionTitle, 1650, 5610, 2610, 330, true);
    m_numbers = new NumberKeypad(m_scale, 5340, 4890, this);
    m_weather = new WeatherKeypad(m_scale, 7320, 4890, 8880, 4500, this);
    m_entry = new GridEntry(*m_grid, m_rules, this);
    m_entry->Attach(m_numbers, m_directions, m_weather);
    m_entry->SetAdvanceAfterChoice([this] { return AdvancesAfterChoice(); });

    // Tab order: the five header fields, the grid, then the keypads.
    QWidget *previous = m_text1.last();
    for (QWidget *next : QList<QWidget *>{m_grid, m_directions, m_numbers, m_weather}) {
        setTabOrder(previous, next);
        previous = next;
    }
    SetFirstFocus(m_text1.first());
    SetContentSize(kSheetWidth, kSheetHeight);
    connect(qApp, &QApplication::focusChanged, this, &StationSheet::OnFocusChanged);
}

void StationSheet::BuildHeaderFields()
{
    whiteLabel(SheetVocabulary::kEntrantLabel, this)
        ->move(m_scale.X(kFields[0].labelLeft), m_scale.Y(kFields[0].labelTop));
    whiteLabel(SheetVocabulary::kEntryDateLabel, this)->move(m_scale.X(kDateLabelLeft), m_scale.Y(kDateLabelTop));
    for (int i = 0; i < kHeaderFields; ++i) {
        const FieldPlace &place = kFields[i];
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Text1_%1").arg(i));
        field->setFont(JapaneseFonts::Gothic(12));
        field->setGeometry(m_scale.Rect(place.left, place.top, place.width, kFieldHeight));
        if (i == HeaderEntrant) {
            // The name is written in Japanese: the input method is on here.
            field->setAttribute(Qt::WA_InputMethodEnabled, true);
            field->setAccessibleName(SheetVocabulary::kEntrantLabel);
        } else {
            // Figures only: the input method stays off.
            field->setAttribute(Qt::WA_InputMethodEnabled, false);
            field->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly);
            field->setAccessibleName(SheetVocabulary::kEntryDateLabel + SheetVocabulary::kDateUnitLabel[i - 1]);
            fitFigures(*field, i == HeaderYear ? 4 : 2);
            whiteLabel(SheetVocabulary::kDateUnitLabel[i - 1], this)
                ->move(m_scale.X(place.labelLeft), m_scale.Y(place.labelTop));
        }
        if (i > 0)
            setTabOrder(m_text1.last(), field);
        m_text1 << field;
    }
    m_text1.last()->installEventFilter(this);
}

void StationSheet::BuildGrid()
{
    m_gridReady = false;
    m_grid = new SheetGrid(kEntries, StationRules::kColumns, this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setAccessibleName(SheetVocabulary::kStationSheet);
    m_grid->setGeometry(m_scale.Rect(kGridLeft, kGridTop, kGridWidth, kGridHeight));
    m_grid->SetColumnWidths(SheetGrid::ShareWidths(kGridWidth, kParts, kShares), m_scale);

    QStringList headers;
    for (const QString &text : SheetVocabulary::kStationHeader)
        headers << text;
    m_grid->SetHeaderTexts(headers);
    {
        SheetGrid::Filling filling(*m_grid);
        for (int r = 1; r <= kEntries; ++r) {
            m_grid->SetText(r, 0, StationNames::kMain[r - 1]);
            m_grid->SetText(r, StationRules::kAuxiliaryBlock, StationNames::kAuxiliary[r - 1]);
        }
    }
    connect(m_grid, &SheetGrid::CurrentCellChanged, this, &StationSheet::OnCurrentCellChanged);
    m_gridReady = true;
}

void StationSheet::OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    Q_UNUSED(previousRow);
    if (row == 0) // no current cell
        return;
    m_lastCol = previousColumn;
    if (!m_gridReady)
        return;
    // The name columns are passed over: to the value cell beside them, on the side the
    // move was heading.
    if (column == 0)
        m_grid->SetCol(1);
    else if (column == StationRules::kAuxiliaryBlock)
        m_grid->SetCol(m_lastCol == 5 ? 7 : 5);
}

void StationSheet::LoadStationSheet()
{
    const WeatherDocument &doc = m_ctx.workspace.document;
    UpdateCaption();
    for (int i = 0; i < kHeaderFields; ++i)
        m_text1[i]->setText(doc.ReportHeader[static_cast<std::size_t>(i)]);
    SheetBinding::LoadGrid(*m_grid, doc.stations, kColumnOfField);
    m_ctx.menus->StationSheetFilled();
}

void StationSheet::StoreStationSheet()
{
    WeatherDocument &doc = m_ctx.workspace.document;
    for (int i = 0; i < kHeaderFields; ++i)
        doc.ReportHeader[static_cast<std::size_t>(i)] = m_text1[i]->text();
    SheetBinding::StoreGrid(*m_grid, doc.stations, kColumnOfField);
}

void StationSheet::Activate()
{
    LoadStationSheet();
    m_ctx.menus->StationSheetActivated();
    m_grid->SetCurrentCell(1, 1);
}

void StationSheet::Deactivate()
{
    StoreStationSheet();
}

bool StationSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text1.last() && event->type() == QEvent::FocusOut) {
        // Leaving the hour, the last header field, goes on with the grid. Opening a menu or
        // switching programs is not leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            LeaveHeader();
    }
    return EntrySheet::eventFilter(watched, event);
}

void StationSheet::OnFocusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old);
    if (m_text1.contains(now)) {
        if (!m_inHeader) {
            m_inHeader = true;
            m_rowBeforeHeader = m_grid->Row();
            m_colBeforeHeader = m_grid->Col();
        }
    } else if (now && isAncestorOf(now)) {
        m_inHeader = false;
    }
}

void StationSheet::LeaveHeader()
{
    m_grid->setEnabled(true);
    // The header is written first, before the first station. A user who comes back to it
    // in the middle of the bulletin goes on where the entry stood: a jump to the first
    // station would let the next key or keypad button overwrite what it holds, unseen.
    if (m_rowBeforeHeader > 0 && RowOneHoldsData())
        m_grid->SetCurrentCell(m_rowBeforeHeader, m_colBeforeHeader);
    else
        m_grid->SetCurrentCell(1, 1);
}

bool StationSheet::RowOneHoldsData() const
{
    for (const int column : kColumnOfField) {
        if (!m_grid->Text(1, column).isEmpty())
            return true;
    }
    return false;
}
