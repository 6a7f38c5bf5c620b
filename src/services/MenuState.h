#pragma once

#include <QHash>
#include <QString>

// The enabled and checked state of the main window's menus and menu items, by their
// object names ("mnuFileSave", "Drawline", "EnMode"). Windows and commands change it
// through AppContext::menus; the main window carries it out on its menu bar. The named
// events below are the rows of the menu table; call them rather than single items so
// that every window changes the same items for the same event.
class MenuState
{
public:
    virtual ~MenuState() = default;

    virtual void SetEnabled(const QString &name, bool enabled) = 0;
    virtual bool IsEnabled(const QString &name) const = 0;
    virtual void SetChecked(const QString &name, bool checked) = 0;
    virtual bool IsChecked(const QString &name) const = 0;

    // File > Close: the file items that need a document, View, Window, Draw, Edit and
    // Analysis off.
    void DocumentClosed();
    // File > New and Open: the file items that need a document on again.
    void DocumentOpened();
    // Filling the station sheet: View and Window on, Draw, Edit and Analysis off.
    void StationSheetFilled();
    // The station sheet became the active window: Draw, Edit and Analysis off.
    void StationSheetActivated();
    // The map window's activation (true) and deactivation (false): the Draw and Analysis menus.
    void MapWindowActive(bool active);
    // Start-up, before any map window: the Analysis menu off (the Draw menu stays on: its
    // tool items choose the tool the map window opens with).
    void NoMapWindow();
    // The memo window's activation (true), deactivation and closing (false): the Edit menu.
    void MemoWindowActive(bool active);

    // The listening aid (the 音声 menu): a recording open in the player (true) or none.
    void RecordingOpened(bool open);
    // The listening aid's recorder started (true) or stopped (false).
    void RecorderRunning(bool running);

    // What the map window's undo, redo and zoom items of the Draw menu can do now; each
    // item is enabled only when it would act. All off while no map window is open.
    struct MapCommands
    {
        bool undo = false;
        bool redo = false;
        bool zoomIn = false;
        bool zoomOut = false;
        bool zoomReset = false;
    };
    void MapCommandsChanged(const MapCommands &can);
};

// A menu state without a menu bar: remembers what it was told. Items it was never told
// about are enabled and unchecked, as every item is at start-up. Used until the main
// window installs its own, and by tests of windows on their own.
class DetachedMenuState : public MenuState
{
public:
    void SetEnabled(const QString &name, bool enabled) override { m_enabled.insert(name, enabled); }
    bool IsEnabled(const QString &name) const override { return m_enabled.value(name, true); }
    void SetChecked(const QString &name, bool checked) override { m_checked.insert(name, checked); }
    bool IsChecked(const QString &name) const override { return m_checked.value(name, false); }

private:
    QHash<QString, bool> m_enabled;
    QHash<QString, bool> m_checked;
};
