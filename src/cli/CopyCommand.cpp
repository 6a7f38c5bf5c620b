#include "cli/CopyCommand.h"

#include "cli/CliCommands.h"
#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/WeatherDocument.h"

#include <QDir>

int RunCopy(const QString &source, const QString &dest, QTextStream &err)
{
    WeatherDocument doc;
    const ReadResult read = ReadDocumentData(doc, source);
    switch (read.outcome) {
    case ReadResult::Read:
        break;
    case ReadResult::VersionWarning:
        err << read.message << "\n";
        break;
    case ReadResult::OpenFailed:
        err << "nimbora-cli: cannot read " << QDir::toNativeSeparators(source) << ": " << read.detail << "\n";
        return kExitUnusable;
    case ReadResult::Malformed:
    case ReadResult::PictureFailed:
        err << "nimbora-cli: " << read.detail << "\n";
        return kExitUnusable;
    }

    const CompanionPicture picture = LoadCompanionPicture(doc.PicturePath, source);
    if (!picture.IsFound()) {
        err << "nimbora-cli: the companion picture of " << QDir::toNativeSeparators(source)
            << " cannot be found (looked at " << QDir::toNativeSeparators(doc.PicturePath) << " and "
            << QDir::toNativeSeparators(FormPicturePath(source)) << ")\n";
        return kExitUnusable;
    }

    QString notice;
    const QString error = SaveDocumentWithPicture(doc, dest, picture.bytes, &notice);
    if (!notice.isEmpty())
        err << "nimbora-cli: " << notice << "\n";
    if (!error.isEmpty()) {
        err << "nimbora-cli: " << error << "\n";
        return kExitUnusable;
    }
    return kExitOk;
}
