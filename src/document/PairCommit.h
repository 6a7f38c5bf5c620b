#pragma once

#include <QByteArray>
#include <QString>

// Saving a document and its companion picture as one pair, so that a process killed
// or a power cut at any moment leaves a document beside its own picture.
//
// Each file is first written in full under a pending name beside the document (the
// document's name + ".pending", and + ".BMP.pending" for the picture), the document
// before the picture. Then the pending document replaces the document, and the pending
// picture the picture. Renaming is atomic, so the folder is always in one of these states:
//   nothing pending                  the pair as it is (old, or new when done);
//   pending document (+ picture)     nothing replaced yet: the old pair stands;
//   pending picture alone            the new document is in place, its picture is
//                                    the pending one: the old picture no longer counts.
// The pending picture alone can only mean the document was replaced, because the
// pending document exists from before the pending picture until it becomes the
// document. Rolling back therefore removes the pending picture before the pending
// document. Every step is on the disk (data and folder synced) before the next one is
// taken, so that a power cut, too, leaves one of these states, and a save reports
// success only once both files are there to stay. The document file's format is
// untouched: it records the final picture.
//
// The pending picture is named after the document, not after the picture: w.nbf, w.NBF
// and w share the picture w.BMP, and one's unfinished save must not lend its picture to
// another. Earlier versions named it after the picture (w.BMP.pending); such a leftover
// is still finished or rolled back, as long as no other document of that picture has an
// unfinished save that it may belong to.

// The pending names of a document's two files.
QString PendingDocumentPath(const QString &documentPath);
QString PendingPicturePath(const QString &documentPath);

// The pending picture an interrupted save of documentPath left (under its name or the
// earlier name), whether or not the document was replaced; empty when none.
QString InterruptedSavePicture(const QString &documentPath);

// The pending picture when a save of documentPath was interrupted after the document
// was replaced: that picture belongs to the document. Empty otherwise.
QString CommittedPendingPicture(const QString &documentPath);

// Finishes an interrupted save of documentPath: puts a committed pending picture in
// place, or removes what a save left before its commit. Returns an empty text, or
// the reason for the user.
QString FinishInterruptedSave(const QString &documentPath);

// Writes document (the file's bytes) to documentPath and picture to picturePath
// (FormPicturePath of documentPath) as described above. On failure before the
// document is replaced the old pair stays as it was. Returns an empty text, or the
// reason for the user.
QString CommitPair(const QString &documentPath, const QByteArray &document, const QString &picturePath,
                   const QByteArray &picture);
