#include "sheets/TwipScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

TwipScale TwipScale::ForScreen(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return TwipScale();
    return TwipScale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

int TwipScale::X(double twips) const
{
    return static_cast<int>(std::lround(twips * m_dpiX / 1440.0));
}

int TwipScale::Y(double twips) const
{
    return static_cast<int>(std::lround(twips * m_dpiY / 1440.0));
}

QRect TwipScale::Rect(int left, int top, int width, int height) const
{
    // Edges are converted, not sizes, so that neighbouring controls never overlap or gap
    // by a rounding pixel.
    const int x = X(left), y = Y(top);
    return QRect(x, y, X(left + width) - x, Y(top + height) - y);
}
