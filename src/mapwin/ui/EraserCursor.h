#pragma once

#include <QCursor>
#include <QString>
#include <optional>

// The eraser pointer from its cursor picture (MISC13.ICO in the data folder), with the
// hot spot at the eraser's tip. Nothing when the file is missing or unreadable.
std::optional<QCursor> LoadEraserCursor(const QString &path);
