#pragma once

#include <QString>
#include <QTextStream>

struct MapCheck;
struct PressureAnalysis;

// The JSON objects of nimbora-cli analyse and check-map (UTF-8, keys in the documented
// order). Numbers are written with fixed decimals: kilometres and hPa with two (hPa of
// observations and extrema with one), degrees with three.
void WriteAnalysisJson(const PressureAnalysis &analysis, QTextStream &out);
void WriteMapCheckJson(const MapCheck &check, QTextStream &out);

// A JSON string literal of text, quotes and escapes included.
QString JsonString(const QString &text);
