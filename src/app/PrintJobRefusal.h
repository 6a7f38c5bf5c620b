#pragma once

#include <QString>

class QPrinter;

// Whether the print system took the job that printer has just finished (QPainter::end
// on it). Qt's print support hands a finished job to CUPS without telling when CUPS
// refuses it (a printer that accepts no jobs, a scheduler that is gone): this asks CUPS
// about the job it was just given. Returns an empty text, or the message for the user
// with the print system's reason.
QString PrintJobRefusal(const QPrinter &printer);
