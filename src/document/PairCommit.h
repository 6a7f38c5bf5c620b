#pragma once

#include <QByteArray>
#include <QString>

// Saving a document and its companion picture as one pair, so that a process killed
// at any moment leaves a document beside its own picture.
//
// Each file is first written in full under a pending name beside its target (the
// target's name + ".pending"), the document before the picture. Then the pending
// document replaces the document, and the pending picture the picture. Renaming is
// atomic, so the folder is always in one of these states:
//   nothing pending                  the pair as it is (old, or new when done);
//   pending document (+ picture)     nothing replaced yet: the old pair stands;
//   pending picture alone            the new document is in place, its picture is
//                                    the pending one: the old picture no longer counts.
// The pending picture alone can only mean the document was replaced, because the
// pending document exists from before the pending picture until it becomes the
// document. Rolling back therefore removes the pending picture before the pending
// document. The document file's format is untouched: it records the final picture.

// The pending names of a document's two files.
QString PendingDocumentPath(const QString &documentPath);
QString PendingPicturePath(const QString &picturePath);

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
