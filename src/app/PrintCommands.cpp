#include "app/PrintCommands.h"

#include "app/MainWindow.h"
#include "app/PrintJobRefusal.h"
#include "document/Workspace.h"
#include "plot/PrintPainter.h"
#include "services/AppContext.h"
#include "services/DocumentView.h"
#include "services/PromptTexts.h"
#include "services/WindowNames.h"

#include <QFileInfo>
#include <QPrinter>

PrintCommands::PrintCommands(AppContext &ctx, MainWindow &main)
    : m_ctx(ctx), m_main(main), m_send([](QPrinter &printer, const PrintLines &lines) {
          if (QString error = PrintPainter::PaintLines(printer, lines); !error.isEmpty())
              return error;
          return PrintJobRefusal(printer);
      })
{}

QString PrintDocumentName(const QString &documentPath)
{
    return QFileInfo(documentPath).fileName();
}

int JobsFor(const QPrinter &printer, int copies)
{
    // Copies are for paper: each job would write the one file over again.
    return copies > 1 && !printer.outputFileName().isEmpty() ? 1 : copies;
}

void PrintCommands::StoreOpenWindows(PrintWhat what)
{
    QStringList windows;
    switch (what) {
    case PrintWhat::All:
        windows = {WindowNames::StationSheet(), WindowNames::ShipSheet(), WindowNames::FisherySheet(),
                   WindowNames::Memo()};
        break;
    case PrintWhat::Stations:
        windows = {WindowNames::StationSheet()};
        break;
    case PrintWhat::Ships:
        windows = {WindowNames::ShipSheet()};
        break;
    case PrintWhat::Fishery:
        windows = {WindowNames::FisherySheet()};
        break;
    case PrintWhat::Memo:
        windows = {WindowNames::Memo()};
        break;
    }
    for (const QString &name : windows) {
        if (auto *view = dynamic_cast<DocumentView *>(m_main.ChildWindow(name)))
            view->StoreIntoDocument();
    }
}

void PrintCommands::Print(PrintWhat what)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintPainter::TextPageLayout());
    printer.setDocName(PrintDocumentName(m_ctx.workspace.values.DocumentPath));
    const int copies = JobsFor(printer, m_ctx.prompts.AskPrint(&m_main, printer));
    if (copies <= 0)
        return;
    StoreOpenWindows(what);
    const PrintLines lines = PrintLayout::Job(m_ctx.workspace.document, what);
    for (int copy = 0; copy < copies; ++copy) {
        if (const QString error = m_send(printer, lines); !error.isEmpty()) {
            // Jobs already sent stay sent; the rest would fail the same way.
            m_ctx.prompts.ShowMessage(&m_main, error, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
            return;
        }
    }
}
