#pragma once

#include <QString>

// Knows where the program's files live:
// - the read-only data folder (JAPANMAP.DAT, OBSV_PT2.DAT, MISC13.ICO, manual pictures);
// - the work root, which holds the work folders "DATA" (documents) and "TENKIZU"
//   (the work picture).
// Paths use '/' separators; folder paths returned here carry no trailing separator
// unless stated.
class Folders
{
public:
    // Folders for the installed program: data beside the program in the build tree
    // (<bin>/data) or the installed share folder; the work root beside the program
    // when that is writable and not installed, else the per-user data folder.
    static Folders ForApplication();

    // Explicit folders (tests, the command-line tool).
    Folders(const QString &dataFolder, const QString &workRoot);

    const QString &DataFolder() const { return m_data; }
    const QString &WorkRoot() const { return m_work; }

    QString DataFile(const QString &name) const; // a file in the data folder
    QString DocumentFolder() const;              // <work>/DATA
    QString TenkizuFolder() const;               // <work>/TENKIZU/ (trailing '/')
    QString WorkPicturePath() const;             // <work>/TENKIZU/NBFWORK.JPG
    QString DefaultDocumentPath() const;         // <work>/DATA/weather1.nbf

    // Creates DATA and TENKIZU when missing. Returns an empty text on success,
    // else the reason for the user; an empty, relative or root work root (no
    // writable place was found) is refused rather than used.
    QString EnsureWorkFolders() const;

private:
    QString m_data;
    QString m_work;
};
