#pragma once

#include <QSize>
#include <QString>

// The nine pages of the built-in manual, one window each (WindowNames::ManualPage).
struct ManualPage
{
    int index;          // 1 to 9, the item of the manual contents menu
    QSize pictureSize;  // pixels, as the page picture is made
    int scrollMaxTwips; // 0: the page does not scroll; else the scroll bar's maximum (twips)
};

namespace ManualPages {

inline constexpr int kCount = 9;
// Scroll bar steps of the scrolling pages, twips.
inline constexpr int kLargeStepTwips = 400;
inline constexpr int kSmallStepTwips = 200;

// The page with this index, or nullptr for an index outside 1 to 9.
const ManualPage *Find(int index);

// "MANUAL3.PNG" for 3: the page picture's file name in the data folder.
QString PictureFileName(int index);

} // namespace ManualPages
