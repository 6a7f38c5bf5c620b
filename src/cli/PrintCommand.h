#pragma once

#include <QStringList>
#include <QTextStream>

// nimbora-cli print: the pages the print commands send to a printer, written to a PDF file.
int RunPrint(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
