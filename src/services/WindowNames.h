#pragma once

#include <QString>

// The program's windows by object name (the name the main window opens, finds and closes
// them by) and, for the document windows, the code ActiveWindowCode keeps for the active
// one. Every place that names a window takes the name from here.
namespace WindowNames {
inline QString StationSheet()
{
    return QStringLiteral("Form1");
}
inline QString ShipSheet()
{
    return QStringLiteral("Form2");
}
inline QString FisherySheet()
{
    return QStringLiteral("Form3");
}
inline QString MapProgress()
{
    return QStringLiteral("Form4");
}
inline QString MapWindow()
{
    return QStringLiteral("Form6");
}
inline QString BlankPicture()
{
    return QStringLiteral("Form8");
}
inline QString ValuePad()
{
    return QStringLiteral("Form10");
}
inline QString Memo()
{
    return QStringLiteral("frmDocument");
}
inline QString Browser()
{
    return QStringLiteral("frmBrowser");
}
inline QString About()
{
    return QStringLiteral("frmAbout");
}
// The manual's pages, "Manual1" to "Manual9", by the number of their chapter.
inline QString ManualPage(int chapter)
{
    return QStringLiteral("Manual%1").arg(chapter);
}

// ActiveWindowCode of the document windows.
inline QString StationSheetCode()
{
    return QStringLiteral("1");
}
inline QString ShipSheetCode()
{
    return QStringLiteral("2");
}
inline QString FisherySheetCode()
{
    return QStringLiteral("3");
}
inline QString MapWindowCode()
{
    return QStringLiteral("6");
}
inline QString MemoCode()
{
    return QStringLiteral("D");
}

// The window of an ActiveWindowCode; empty for "" and any other code.
inline QString OfCode(const QString &code)
{
    if (code == StationSheetCode())
        return StationSheet();
    if (code == ShipSheetCode())
        return ShipSheet();
    if (code == FisherySheetCode())
        return FisherySheet();
    if (code == MapWindowCode())
        return MapWindow();
    if (code == MemoCode())
        return Memo();
    return {};
}
} // namespace WindowNames
