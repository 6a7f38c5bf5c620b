#pragma once

#include "app/AppTestFixture.h"
#include "app/AppWindows.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// A shown main window of the real program's windows, for the suites that drive the document
// windows through its menus. Closing it at the end answers No to the save question.
struct ShownProgram
{
    AppTestFixture f;
    MainWindow main{f.ctx};
    bool active = false; // the main window became the active window

    ShownProgram()
    {
        RegisterAppWindows(f.ctx);
        main.show();
        active = QTest::qWaitForWindowActive(&main);
    }
    ~ShownProgram()
    {
        f.prompts.answers = {Prompts::Answer::No};
        main.close();
    }
    ShownProgram(const ShownProgram &) = delete;
    ShownProgram &operator=(const ShownProgram &) = delete;

    WeatherDocument &doc() { return f.workspace.document; }
    QString &code() { return f.workspace.values.ActiveWindowCode; }
    void menu(const QString &item) { main.MenuAction(item)->trigger(); }
    QMdiSubWindow *activeSub() { return main.MdiArea()->activeSubWindow(); }
    QMdiSubWindow *subOf(QWidget *w)
    {
        for (QMdiSubWindow *sub : main.MdiArea()->subWindowList())
            if (sub->widget() == w)
                return sub;
        return nullptr;
    }
};
