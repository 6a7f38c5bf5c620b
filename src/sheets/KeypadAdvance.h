#pragma once

#include <QString>

// The user's choice "キーパッドで次の欄へ" (off unless turned on): after a direction,
// weather or kind button or its typed code has written its text, the sheets confirm the
// cell and move on as Enter does. The View menu's check item carries it while the program
// runs; the per-user settings store keeps it between runs.
namespace KeypadAdvance {
// The check item's object name.
inline const QString kMenuItem = QStringLiteral("mnuViewKeypadAdvance");

// The stored choice (group "Settings", key "KeypadAdvance"); false when none is stored.
bool Stored();
void Store(bool on);
} // namespace KeypadAdvance
