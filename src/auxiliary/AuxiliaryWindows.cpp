/*
 * Registers each auxiliary window with the window registry through a factory lambda that captures
 * by value what the window needs: a manual page and its picture, the start and search addresses,
 * or the logo and the system information objects. The browser entry also carries a function that,
 * given a window, sets a BrowserWindow's starting address to the home page and ignores any other
 * widget.
 */
#include "auxiliary/AuxiliaryWindows.h"

#include "auxiliary/AboutBox.h"
#include "auxiliary/BrowserWindow.h"
#include "auxiliary/DesktopSysInfoStore.h"
#include "auxiliary/ManualPageWindow.h"
#include "auxiliary/ManualPages.h"
#include "auxiliary/SysInfoLauncher.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/WindowNames.h"

#include <memory>

QUrl WebSearchAddress()
{
    return QUrl(QStringLiteral("https://www.google.co.jp/"));
}

void RegisterAuxiliaryWindows(AppContext &ctx)
{
    const Folders &folders = ctx.workspace.folders;

    for (int index = 1; index <= ManualPages::kCount; ++index) {
        // Dereferenced without a check: Find must return a page for every index from 1 to kCount.
        const ManualPage page = *ManualPages::Find(index);
        const QString picture = folders.DataFile(ManualPages::PictureFileName(index));
        ctx.windows.Register(
            WindowNames::ManualPage(index),
            {WindowRegistry::Kind::Child, [page, picture] { return new ManualPageWindow(page, picture); }, {}});
    }

    const BrowserWindow::Addresses addresses{
        QUrl::fromLocalFile(folders.DataFile(QString::fromUtf16(AuxiliaryFiles::kStartPage))), WebSearchAddress()};
    ctx.windows.Register(WindowNames::Browser(),
                         {WindowRegistry::Kind::Child, [addresses] { return new BrowserWindow(addresses); },
                          [addresses](QWidget *window) {
                              if (auto *browser = qobject_cast<BrowserWindow *>(window))
                                  browser->SetStartingAddress(addresses.home);
                          }});

    // The factory holds both shared pointers. The launcher is given a reference to the store and
    // AboutBox keeps only a reference to the launcher, so both must live as long as the
    // registration.
    auto store = std::make_shared<DesktopSysInfoStore>();
    auto launcher = std::make_shared<SysInfoLauncher>(*store, ctx.prompts);
    const QString logo = folders.DataFile(QString::fromUtf16(AuxiliaryFiles::kLogo));
    ctx.windows.Register(
        WindowNames::About(),
        {WindowRegistry::Kind::Modal, [store, launcher, logo] { return new AboutBox(*launcher, logo); }, {}});
}
