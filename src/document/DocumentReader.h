#pragma once

#include <QString>

class WeatherDocument;
class Folders;

// Reading the .nbf document file (cp932 text of 2478 records) and restoring its
// companion picture into the work picture.

// Largest document file read: far beyond any real memo, small enough to hold.
inline constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;

struct ReadResult
{
    enum Outcome {
        Read,           // everything read
        VersionWarning, // read, but the tag is not "Ver.2.0" (message set); the open goes on
        OpenFailed,     // the file cannot be opened; document unchanged (message set)
        PictureFailed,  // data read, picture not restored; work picture blank (message set)
        Malformed,      // file too large, ends early or cannot be parsed; document unchanged (message set)
    };
    Outcome outcome = Read;
    QString message; // exact text to show (title "エラーメッセージ", exclamation icon); empty for Read
    QString detail;  // for Malformed and PictureFailed: what was wrong, for logs and the CLI
    // True when the caller goes on with the open (refreshes the windows).
    bool GoOn() const { return outcome == Read || outcome == VersionWarning; }
};

// Reads documentPath into doc and restores the work picture of folders from the
// companion picture (see LoadCompanionPicture). See ReadResult for what each
// outcome leaves behind.
ReadResult ReadDocument(WeatherDocument &doc, const QString &documentPath, const Folders &folders);

// Reads only the document data (no picture). Outcomes: Read, VersionWarning,
// OpenFailed, Malformed; doc changes only for the first two. Fields are separated
// by commas and line ends (CR LF, LF or CR); spaces before a field are skipped;
// a quoted text runs to the next double quote, and anything after it up to the
// separator is ignored; an unquoted field is trimmed.
ReadResult ReadDocumentData(WeatherDocument &doc, const QString &documentPath);

// The same for a document's bytes already in memory; documentPath only names it in
// messages. Outcomes: Read, VersionWarning, Malformed.
ReadResult ReadDocumentBytes(WeatherDocument &doc, const QByteArray &bytes, const QString &documentPath);
