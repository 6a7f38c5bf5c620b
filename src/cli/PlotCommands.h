#pragma once

#include "plot/PlotWeatherMap.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

class WeatherDocument;

// JAPANMAP.DAT and OBSV_PT2.DAT in dir.
PlotFiles DataFilesIn(const QString &dir);
// The companion picture of doc read from documentPath (when it is a complete bitmap) on a
// black canvas of at least the canvas size: the bottom layer of a rendered map.
QImage MapBackground(const WeatherDocument &doc, const QString &documentPath);

// Reads the document; false (with the reason on err) when it cannot be used. A version
// warning goes to err and the document is used.
bool ReadDocument(const QString &path, WeatherDocument &doc, QTextStream &err);
// Writes the image as PNG or PDF (by output's extension), atomically. Returns the
// reason on failure.
QString WriteImageFile(const QImage &image, const QString &output);
// Plots doc as render does over its picture, lets paintOver add to the image, and writes
// it to output. Returns render's exit status.
int WritePlottedMap(WeatherDocument &doc, const QString &documentPath, const QString &dataDir, const QString &output,
                    QTextStream &err, const std::function<void(QImage &)> &paintOver = {});

// nimbora-cli trace, check and render. args are the words after the command;
// dataFolder is the installed data folder. Each returns the exit status.
int RunTrace(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
int RunCheck(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
int RunRender(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err);
