#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// nimbora-cli analyse and check-map: the analysis assistant's pressure analysis and its
// check of the hand-drawn isobars. args are the words after the command; dataFolder is
// the installed data folder. Each returns the exit status.
int RunAnalyse(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
int RunCheckMap(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
