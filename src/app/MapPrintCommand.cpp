#include "app/MapPrintCommand.h"

#include "app/MainWindow.h"
#include "app/PrintCommands.h"
#include "app/PrintJobRefusal.h"
#include "document/Workspace.h"
#include "mapwin/ui/MapWindow.h"
#include "plot/PrintPainter.h"
#include "services/AppContext.h"
#include "services/PromptTexts.h"
#include "services/WindowNames.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A label that says when it has been painted.
class PaintedLabel : public QLabel
{
public:
    PaintedLabel(const QString &text, QWidget *parent, std::function<void()> painted)
        : QLabel(text, parent), m_painted(std::move(painted))
    {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (m_painted)
            m_painted();
    }

private:
    std::function<void()> m_painted;
};

// WindowNames::MapProgress(): says what is going on while the map is prepared.
class MapPrintWaitWindow : public QDialog
{
public:
    explicit MapPrintWaitWindow(QWidget *parent) : QDialog(parent)
    {
        setObjectName(WindowNames::MapProgress());
        setWindowTitle(QStringLiteral("天気図印刷データ処理"));
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        auto *label = new PaintedLabel(QStringLiteral("天気図印刷データ処理中です。しばらくお待ちください。"), this,
                                       [this] { OnLabelPainted(); });
        label->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(label);
    }

    // Shows the window and returns once its message has been painted, or after
    // timeoutMs when the display shows nothing (no exposure ever comes). The work that
    // follows keeps the event loop away until it is done: the message must be up first.
    void ShowPainted(int timeoutMs)
    {
        show();
        if (m_painted)
            return;
        QTimer::singleShot(timeoutMs, &m_loop, &QEventLoop::quit);
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    void OnLabelPainted()
    {
        m_painted = true;
        m_loop.quit();
    }

    QEventLoop m_loop;
    bool m_painted = false;
};

// How long the wait window may take to come up: a display that is slow to map a window
// still shows it in time; one that never does holds the print up no longer than this.
constexpr int kWaitWindowUpMs = 3000;
} // namespace

MapPrintCommand::MapPrintCommand(AppContext &ctx, MainWindow &main)
    : m_ctx(ctx), m_main(main), m_send(&MapPrintCommand::PrintFittedMap)
{}

MapPrintCommand::~MapPrintCommand() = default;

QString MapPrintCommand::PrintFittedMap(QPrinter &printer, const QImage &picture)
{
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (QString error = PrintPainter::PaintFittedPicture(printer, picture); !error.isEmpty())
        return error;
    return PrintJobRefusal(printer);
}

MapWindow *MapPrintCommand::Map() const
{
    return qobject_cast<MapWindow *>(m_main.ChildWindow(WindowNames::MapWindow()));
}

void MapPrintCommand::Start()
{
    if (m_pending)
        return; // the previous map print has not been printed yet
    m_ctx.CaptureGuard = true;
    MapPrintWaitWindow wait(&m_main);
    wait.ShowPainted(kWaitWindowUpMs);

    m_mapWasActive = m_ctx.workspace.values.ActiveWindowCode == WindowNames::MapWindowCode() && Map();
    MapWindow *map = m_mapWasActive ? Map() : qobject_cast<MapWindow *>(m_main.ShowWindow(WindowNames::MapWindow()));
    if (!map) {
        m_ctx.CaptureGuard = false;
        return;
    }
    if (auto *frame = qobject_cast<QMdiSubWindow *>(map->parentWidget()))
        frame->showMaximized();
    // The work file gets the current drawing, the window a fresh plot over it.
    if (const QString err = map->StoreWorkPicture(); !err.isEmpty())
        m_ctx.prompts.ShowMessage(&m_main, err, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
    map->RefreshMapWindow();

    // Paper instead of night.
    map->BeginPaperLook();
    wait.close();

    // The dialog's printer prints every copy: its paper, colour, duplex, tray, resolution
    // and file are the user's choice.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(PrintDocumentName(m_ctx.workspace.values.DocumentPath));
    const int copies = JobsFor(*m_printer, m_ctx.prompts.AskPrint(&m_main, *m_printer));
    if (copies <= 0) {
        Finish();
        return;
    }
    m_copies = copies;
    m_pending = true; // the main window's timer prints it, once the dialog has gone from the screen
}

void MapPrintCommand::OnTimer()
{
    if (!m_pending)
        return;
    MapWindow *map = Map();
    if (map && m_printer) {
        const QImage picture = map->PaperPicture();
        for (int copy = 0; copy < m_copies; ++copy) {
            if (const QString error = m_send(*m_printer, picture); !error.isEmpty()) {
                m_ctx.prompts.ShowMessage(&m_main, error, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
                break;
            }
        }
    }
    Finish();
}

void MapPrintCommand::Finish()
{
    m_pending = false;
    m_printer.reset();
    // The guard stays until the map is black again, so the white is never stored.
    if (MapWindow *map = Map()) {
        map->EndPaperLook();
        if (m_mapWasActive) {
            map->RefreshMapWindow();
        } else {
            m_main.CloseChildWindow(WindowNames::MapWindow());
        }
    }
    m_ctx.CaptureGuard = false;
}
