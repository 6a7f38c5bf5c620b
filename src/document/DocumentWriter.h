#pragma once

#include <QByteArray>
#include <QString>

class WeatherDocument;

// Writing the .nbf document file and its companion picture.

// The document file's bytes for doc with the given picture path, or an empty
// array and a reason in *error when a text has a character with no cp932 form.
QByteArray FormatDocument(const WeatherDocument &doc, const QString &picturePath, QString *error);

// Writes the document to documentPath and picture (the bytes of a bitmap) beside
// it (FormPicturePath). Refused before anything is touched: a name ending in
// ".BMP" (the document would be its own picture), a text or a picture file name
// with a character cp932 cannot carry. The file records the picture's full path,
// or only its file name when the folder's name cannot be carried (a reader finds
// it beside the document). Both files are committed as one pair (see PairCommit.h),
// every write checked: on failure the old pair stays as it was (when only the
// last rename failed, the new pair stands, its picture under the pending name) and
// doc is unchanged. On
// success doc.PicturePath holds the picture's full path. Returns an empty text on
// success, else a reason for the user (in Japanese).
// The document an earlier save left unfinished is kept aside first (RolledBackSave.h);
// *notice (when given) then tells the user where, whether or not this save succeeds.
QString SaveDocumentWithPicture(WeatherDocument &doc, const QString &documentPath, const QByteArray &picture,
                                QString *notice = nullptr);

// The same with the picture read from workPicturePath (the work picture).
QString SaveDocument(WeatherDocument &doc, const QString &documentPath, const QString &workPicturePath,
                     QString *notice = nullptr);
