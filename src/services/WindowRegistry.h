#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// The windows the main window can open by name (their object names, WindowNames and the
// manual pages' "Manual1" to "Manual9"). Each window's own code registers a
// factory here (see RegisterAppWindows); a name without a factory opens nothing.
class WindowRegistry
{
public:
    enum class Kind {
        Child, // a child window inside the main window, opened once and brought to the front after
        Modal, // a dialog shown modally, owned by the main window, deleted when it closes
    };

    struct Entry
    {
        Kind kind = Kind::Child;
        // Creates the window; the main window gives it its object name and parent.
        std::function<QWidget *()> create;
        // Runs after the window was shown by its menu command (View, Manual), not when
        // another command shows it; may be empty.
        std::function<void(QWidget *)> onMenuCommand;
    };

    void Register(const QString &name, Entry entry) { m_entries.insert(name, std::move(entry)); }
    const Entry *Find(const QString &name) const
    {
        const auto it = m_entries.constFind(name);
        return it == m_entries.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<QString, Entry> m_entries;
};
