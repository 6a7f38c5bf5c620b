#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Folders;
class WeatherDocument;

// The recovery pair: the whole current work (the document with its picture) kept in the
// work folder TENKIZU while the program runs, so that a crash, a kill or a power cut loses
// at most the last moments of it. It is an ordinary document pair (RECOVERY.nbf beside
// RECOVERY.BMP) written by the same writer and pair commit as a save, with a small text
// file RECOVERY.origin holding the path of the document the work belongs to (empty for a
// document never saved). A program that ends normally, or saves, removes the pair: one
// found at start-up was left by a program that did not end.
//
// Pairs the user chose not to restore are kept aside beside it under dated names
// (RECOVERY-20250105-093000.nbf with its .BMP and .origin); only the newest kKeptPairs stay.
namespace RecoveryPair {

inline constexpr int kKeptPairs = 5;

QString DocumentPath(const Folders &folders); // TENKIZU/RECOVERY.nbf
QString PicturePath(const Folders &folders);  // TENKIZU/RECOVERY.BMP
QString OriginPath(const Folders &folders);   // TENKIZU/RECOVERY.origin

// The document's bytes as the recovery document records them, or empty with *error set.
QByteArray Format(const WeatherDocument &doc, const Folders &folders, QString *error);

// Writes the pair durably: the origin file when it differs from origin, then document
// and picture (the bytes of a bitmap) as one pair. Empty text on success, else the reason.
QString Write(const Folders &folders, const QByteArray &document, const QByteArray &picture, const QString &origin);

// Removes the pair (and what an interrupted write of it left): the document first, so that
// a removal cut off never leaves a document beside a picture not its own. Empty text on
// success, else the reason.
QString Remove(const Folders &folders);

// What a program that did not end left behind.
struct Found
{
    bool exists = false;  // a recovery document is there
    bool readable = false; // it parses and its picture is a complete bitmap
    QDateTime written;    // when it was last written
    QString origin;       // the document's path; empty for a document never saved
};

// Finishes or rolls back an interrupted write of the pair first, then looks at it.
Found Find(const Folders &folders);

// Keeps the pair aside under a dated name (the time it was written), as a document that
// opens with its own picture, then removes the pair and all but the newest kKeptPairs
// kept ones. An unreadable pair is kept aside as it is. *keptPath names the kept document.
// Empty text on success, else the reason (the pair then stays).
QString KeepAside(const Folders &folders, QString *keptPath = nullptr);

} // namespace RecoveryPair
