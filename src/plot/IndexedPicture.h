#pragma once

#include <QImage>

// The picture with a colour table when it has at most 256 colours (a map has the 16 of
// its palette and a few more), else the picture itself. The pixels are the same; an
// indexed PNG of a map is several times smaller and faster to write.
QImage IndexedIfFewColours(const QImage &image);
