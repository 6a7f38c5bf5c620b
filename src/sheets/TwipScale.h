#pragma once

#include <QRect>

class QScreen;

// Converts window layout positions and sizes in twips (1/1440 inch) to pixels at a
// screen's logical dots per inch, so that a sheet keeps its proportions at any setting.
class TwipScale
{
public:
    explicit TwipScale(qreal dpiX = 96.0, qreal dpiY = 96.0) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    // The scale of screen, or of the primary screen when screen is null (96 dpi without one).
    static TwipScale ForScreen(const QScreen *screen = nullptr);

    int X(double twips) const; // pixels across
    int Y(double twips) const; // pixels down
    // A rectangle given as left, top, width and height in twips.
    QRect Rect(int left, int top, int width, int height) const;

private:
    qreal m_dpiX;
    qreal m_dpiY;
};
