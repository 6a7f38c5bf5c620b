#pragma once

#include <QImage>

// Nimbora's logo: a round sky with the isobars of a low, its warm front in the map's
// orange and a station circle, on a transparent ground. size: edge in pixels.
QImage DrawLogo(int size);
