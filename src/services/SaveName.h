#pragma once

#include <QString>

// The document name that a name chosen in the save dialog stands for.
namespace SaveName {
// Why a document cannot be saved under chosen, for the user (an error message); empty when
// it can. A name with a wildcard ("*" or "?") is refused: the dialog's preset "*.nbf",
// accepted as it stands, would otherwise become a file literally named so.
QString Refusal(const QString &chosen);

// chosen with ".nbf" added when its file name has no suffix (no dot), as desktop programs
// take a bare name: the open dialog's filter then shows the document, and its picture
// NAME.BMP is its own. A name with another suffix is kept as typed.
QString DocumentPath(const QString &chosen);
} // namespace SaveName
