#pragma once

class QImage;

// Turns every black pixel of a map picture white, for printing on paper: the base map,
// the plotted layer and the hand drawing keep their colours. One pass over the pixels
// gives what setting every point of the canvas at a quarter map unit would.
void WhitenMap(QImage &image);
