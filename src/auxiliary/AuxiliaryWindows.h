#pragma once

#include <QString>
#include <QUrl>

struct AppContext;

// Registers the manual pages ("Manual1" to "Manual9"), the browser window
// (WindowNames::Browser()) and the about box (WindowNames::About()) with ctx.windows.
void RegisterAuxiliaryWindows(AppContext &ctx);

namespace AuxiliaryFiles {
// The start page that comes with the program, in the data folder.
inline constexpr char16_t kStartPage[] = u"start/index.html";
// The about box's logo, in the data folder.
inline constexpr char16_t kLogo[] = u"LOGO.PNG";
} // namespace AuxiliaryFiles

// The web search page behind the browser's Search button.
QUrl WebSearchAddress();
