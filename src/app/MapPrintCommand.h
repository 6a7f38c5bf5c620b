#pragma once

#include <QString>
#include <functional>
#include <memory>

struct AppContext;
class MainWindow;
class MapWindow;
class QImage;
class QPrinter;

// The print menu's map command: a wait window is put up, the map window is brought up with
// a fresh plot and put on white, the print dialog is asked, and the map as the window shows
// it is printed fitted to the page with the printer as the dialog left it, one job per copy,
// from the main window's timer a moment later. The hand
// drawing is not stored while this runs, so the white never reaches the work picture.
class MapPrintCommand
{
public:
    ~MapPrintCommand();
    // Sends one job with the picture to printer; returns an empty text or why it failed.
    using JobSender = std::function<QString(QPrinter &printer, const QImage &picture)>;

    MapPrintCommand(AppContext &ctx, MainWindow &main);

    // The job of one copy as it goes to a printer: landscape for a picture wider than
    // high, the picture fitted to the printable area. Returns an empty text, or why the
    // job could not be printed (a refusal with the print system's reason).
    static QString PrintFittedMap(QPrinter &printer, const QImage &picture);

    // The menu command: prepares the map and asks the print dialog.
    void Start();
    // The main window's timer: prints a map print the dialog confirmed.
    void OnTimer();

    bool PrintPending() const { return m_pending; }
    bool MapWasActive() const { return m_mapWasActive; }

    // Tests look at the jobs instead of sending them.
    void SetJobSender(JobSender sender) { m_send = std::move(sender); }

private:
    MapWindow *Map() const;
    void Finish();

    AppContext &m_ctx;
    MainWindow &m_main;
    JobSender m_send;
    bool m_pending = false;
    bool m_mapWasActive = false;
    int m_copies = 0;
    std::unique_ptr<QPrinter> m_printer; // as the dialog left it, from the dialog to the last copy
};
