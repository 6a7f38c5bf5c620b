#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <array>

class QImage;
class QPainter;
class WeatherDocument;

// One fixed label of the map window: what it says and where it stands over the map.
struct MapLabel
{
    QString name; // the window's label of this text carries it as its object name
    QString text;
    QRect rect; // pixels of the map picture at the given magnification
    Qt::Alignment alignment;
};

// The map window's fixed labels and the Mt. Fuji inset frame: the degree labels where the
// graticule meets the frame, the date box and the inset caption. The window shows them as
// labels over its canvas; the printed map paints the same table onto the picture, so the
// two cannot drift apart. They are not part of the canvas image and never reach the work
// picture.
class MapWindowLabels
{
public:
    // Dark grey text and frame, on black on the screen and on white on paper.
    static QColor TextColour() { return QColor(128, 128, 128); }
    // The labels' font at a whole-number magnification (1 = the reference scale).
    static QFont Font(int zoom);

    // The year, month, day and hour of the document's header, as the date box shows them.
    using DateTexts = std::array<QString, 4>;
    static DateTexts DateOf(const WeatherDocument &doc);

    // Every label at magnification zoom, in a fixed order: ten longitudes, three latitudes,
    // then for year, month, day and hour the value and its caption, then the inset caption.
    static QList<MapLabel> Layout(int zoom, const DateTexts &date);

    // The inset box in image pixels at the reference scale.
    static QRect InsetPixels();
    // The inset's frame and the divider under its caption.
    static void PaintInsetFrame(QPainter &painter, int zoom);
    // The labels on their ground colour, as the window's labels look.
    static void PaintLabels(QPainter &painter, const QList<MapLabel> &labels, int zoom, const QColor &ground);

    // The map window's picture as the map print captures it: the whitened canvas image
    // with the inset frame and the labels on white, at the reference scale.
    static QImage PaperPicture(const QImage &whitenedMap, const DateTexts &date);
};
