/*
 * Reads and writes the keypad-advance choice under one key of the default QSettings store.
 */
#include "sheets/KeypadAdvance.h"

#include <QSettings>

namespace {
const QString kKey = QStringLiteral("Settings/KeypadAdvance");
} // namespace

bool KeypadAdvance::Stored()
{
    return QSettings().value(kKey, false).toBool();
}

void KeypadAdvance::Store(bool on)
{
    QSettings().setValue(kKey, on);
}
