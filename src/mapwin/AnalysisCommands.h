#pragma once

#include <QStringView>

// The Analysis menu's commands by item name, in one table: the menu connects each item to
// the map window's AnalysisCommand; the map window carries them out.
namespace AnalysisCommands {
enum class Kind {
    Isobars,    // a check item: the suggested isobars with their labels shown while marked
    Centres,    // a check item: the highs and lows (H and L with their values) shown while marked
    CheckMap,   // checks the hand-drawn isobars and the winds against the observations
    ClearMarks, // takes the check's marks off the map
};

struct Item
{
    const char16_t *name;
    Kind kind;
};

// The menu of the menu bar, enabled while the map window is the active window.
inline constexpr char16_t kMenu[] = u"mnuAnalysis";
inline constexpr char16_t kIsobars[] = u"mnuAnalysisIsobars";
inline constexpr char16_t kCentres[] = u"mnuAnalysisCentres";

inline constexpr Item kItems[] = {
    {kIsobars, Kind::Isobars},
    {kCentres, Kind::Centres},
    {u"mnuAnalysisCheck", Kind::CheckMap},
    {u"mnuAnalysisClearMarks", Kind::ClearMarks},
};

// The item of that name; nullptr for a name that is not an Analysis command.
inline const Item *Find(QStringView name)
{
    for (const Item &item : kItems) {
        if (name == QStringView(item.name))
            return &item;
    }
    return nullptr;
}
} // namespace AnalysisCommands
