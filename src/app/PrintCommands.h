#pragma once

#include "plot/PrintLayout.h"

#include <QString>
#include <functional>

struct AppContext;
class MainWindow;
class QPrinter;

// The print menu's text commands: the sheets and the memo as text tables. Each asks the
// print dialog, stores the open window it prints so its latest entries are included, and
// sends one print job per copy. A job that fails is reported with the reason.
class PrintCommands
{
public:
    // Sends one job with lines to printer; returns an empty text or why it failed.
    using JobSender = std::function<QString(QPrinter &printer, const PrintLines &lines)>;

    PrintCommands(AppContext &ctx, MainWindow &main);

    void Print(PrintWhat what);

    // Tests look at the jobs instead of sending them.
    void SetJobSender(JobSender sender) { m_send = std::move(sender); }

private:
    void StoreOpenWindows(PrintWhat what);

    AppContext &m_ctx;
    MainWindow &m_main;
    JobSender m_send;
};

// The name a print job carries (the print system's job title; the print dialog's proposal
// for a PDF file is made from it): the document's file name.
QString PrintDocumentName(const QString &documentPath);

// How many jobs to send for the copies chosen in the print dialog: one when the printer
// writes a file (a PDF), which every further job would only write over again.
int JobsFor(const QPrinter &printer, int copies);
