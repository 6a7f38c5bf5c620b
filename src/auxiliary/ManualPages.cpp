#include "auxiliary/ManualPages.h"

namespace {
// Page 4 scrolls since it holds the table of the keypads' typed codes; its window shows
// as much as before (471 pixels).
constexpr ManualPage kPages[ManualPages::kCount] = {
    {1, QSize(616, 510), 0},      {2, QSize(602, 148), 0}, {3, QSize(636, 1118), 9800},
    {4, QSize(616, 960), 7335},   {5, QSize(616, 426), 0}, {6, QSize(612, 878), 6000},
    {7, QSize(617, 1147), 10200}, {8, QSize(633, 187), 0}, {9, QSize(633, 336), 0},
};
} // namespace

const ManualPage *ManualPages::Find(int index)
{
    if (index < 1 || index > kCount)
        return nullptr;
    return &kPages[index - 1];
}

QString ManualPages::PictureFileName(int index)
{
    return QStringLiteral("MANUAL%1.PNG").arg(index);
}
