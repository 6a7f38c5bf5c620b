#pragma once

#include "document/WeatherDocument.h"

#include <QStringList>

class MainWindow;

// What the user sees of the document, read off the widgets of the open windows: the
// station sheet's header fields and grid, the ship and fishery sheets' grids and the
// memo's text box. Cells are read through the grids' models, as the grids paint them,
// not through the sheets' own copy code.
namespace ShownDocument {

// The names of the open document windows whose contents are read: "Form1", "Form2",
// "Form3", "frmDocument".
QStringList OpenWindows(const MainWindow &main);

// Overwrites in doc the fields that window (one of OpenWindows) shows.
void ReadWindow(const MainWindow &main, const QString &window, WeatherDocument &doc);

// The fields doc1 and doc2 differ in, one line each ("Form1 Grid1 r3 c7: "a" / "b""),
// for the parts window shows ("Form1", "Form2", "Form3", "frmDocument" or the ship
// table's spare field "spare"; an empty name compares every part). At most limit lines.
// Texts are compared as the document file carries them (see FileForm); a pressure
// the plot pass completed counts as unchanged.
QStringList Differences(const WeatherDocument &doc1, const WeatherDocument &doc2, const QString &window = QString(),
                        int limit = 12);

// True when after is what the plot pass makes of the pressure before: it completes short
// pressures in the document ("5" becomes "05", a pressure-system "8" becomes "1008").
bool PlotCompleted(const QString &before, const QString &after);

// A text as the document file carries it: the characters that input methods produce in
// place of their cp932 twins become those twins, the double quote its closing look-alike.
QString FileForm(const QString &text);

} // namespace ShownDocument
