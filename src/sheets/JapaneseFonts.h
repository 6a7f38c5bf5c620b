#pragma once

#include <QFont>

// The sheets' fonts.
namespace JapaneseFonts {
// "ＭＳ Ｐゴシック" at pointSize; the application maps the family to an installed
// proportional Japanese gothic.
inline QFont Gothic(int pointSize)
{
    return QFont(QStringLiteral("ＭＳ Ｐゴシック"), pointSize);
}
} // namespace JapaneseFonts
