#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "document/RecoveryPair.h"

struct AppContext;
class MainWindow;
class RecoveryKeeper;
class SplashWindow;
class WorkFolderLock;

// The program's start: the splash window while the work state is prepared, then the
// main window. Owns both windows.
class StartUp : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSplashMilliseconds = 7000;

    StartUp(AppContext &ctx, int splashMilliseconds);
    ~StartUp() override;

    // Takes the work folder's lock; when another running program holds it, says so
    // and returns false with nothing touched: the caller ends the program. Else loads
    // and shows the splash window, prepares the work state (blank work picture,
    // TENKIZU folder, default document path, drawing colour, capture guard), starts
    // the splash timer (the main window follows when it fires) and returns true.
    // A recovery pair left by a program that did not end keeps the work picture as it
    // is: once the main window is up, the user is asked whether to restore that work.
    bool Begin();

    // A document to open once the main window is up, as File > Open would open it but
    // without the save question (a document named on the command line). Not opened when
    // the user restores the work of a program that did not end: it would replace it.
    void SetDocumentToOpen(const QString &path) { m_documentToOpen = path; }

    SplashWindow *Splash() const { return m_splash.get(); }
    MainWindow *Main() const { return m_main.get(); }

    // The splash time: kSplashMilliseconds, unless the environment variable
    // NIMBORA_SPLASH_MS holds a whole number of milliseconds (used by the tests).
    static int SplashMillisecondsFromEnvironment();

signals:
    void mainWindowShown();

private:
    bool TakeWorkFolderLock();
    void PrepareWorkState();
    void OnSplashTimer();
    // Asks about a recovery pair found at the start; true when its work was restored.
    bool AnswerRecovery();

    AppContext &m_ctx;
    int m_splashMs;
    QTimer m_timer;
    QString m_startError; // shown once the main window is up
    QString m_documentToOpen;
    std::unique_ptr<WorkFolderLock> m_lock; // held until the program ends
    RecoveryPair::Found m_found;             // left by a program that did not end
    std::unique_ptr<RecoveryKeeper> m_recovery;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
};
