#include "document/WorkPicture.h"

#include "document/AtomicFile.h"
#include "document/CanvasSize.h"
#include "document/Folders.h"

#include <QImage>

QString ClearWorkPicture(const Folders &folders)
{
    if (const QString err = folders.EnsureWorkFolders(); !err.isEmpty())
        return err;

    QImage blank(kCanvasPixels, QImage::Format_RGB32);
    blank.fill(Qt::black);
    return WriteImageAtomically(blank, folders.WorkPicturePath(), "BMP");
}
