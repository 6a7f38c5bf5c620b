#pragma once

#include <QKeyCombination>
#include <array>

// The listening aid's keys, as transcription programs have them: function keys that no
// sheet uses, so that they work in every window without typing into a cell. Each is
// the shortcut of its item in the 音声 menu, which shows it.
namespace ListeningKeys {
struct Key
{
    const char16_t *item; // the menu item's object name
    QKeyCombination key;
};

inline constexpr std::array<Key, 4> kKeys = {{
    {u"mnuAudioPlay", QKeyCombination(Qt::Key_F9)},
    {u"mnuAudioBack", QKeyCombination(Qt::Key_F7)},
    {u"mnuAudioForward", QKeyCombination(Qt::Key_F8)},
    {u"mnuAudioReplayRow", QKeyCombination(Qt::Key_F6)},
}};
} // namespace ListeningKeys
