#pragma once

#include <QString>

// A save interrupted before its document replaced the old one (a kill, a power cut) left
// the document it was writing under the pending name: the user's latest work, which no
// reader shows and which the next save of that document rolls back. Before that, it is
// kept aside beside the document as a pair of its own, named after the document with the
// date and time of that save: weather1.nbf gives weather1-20250105-093000.nbf with
// weather1-20250105-093000.BMP (the picture it was written with, else the document's,
// when the save was cut off before its picture). A keeping aside cut off itself is done
// again under the same name, never twice.

struct KeptSave
{
    QString path;  // the document kept aside; empty when there was nothing to keep
    QString error; // why it could not be kept or rolled back: the save must not go on
};

// Keeps the pending document of an interrupted save of documentPath aside, then rolls
// that save back. Nothing to do (an empty result) when there is no pending document, or
// one that is no regular file or is empty (no save of ours left it).
KeptSave KeepRolledBackSave(const QString &documentPath);
