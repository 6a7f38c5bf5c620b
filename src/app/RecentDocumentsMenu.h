#pragma once

#include <QObject>

class FileCommands;
class QMenu;

// The File menu's submenu of recently used documents ("mnuFileRecent"). It is filled from
// the list in the settings each time it opens, one item per document numbered 1 to 8 with
// the number as its access key ("mnuFileRecent_1", ...); choosing one opens it through the
// file commands. An empty list shows a single disabled item.
class RecentDocumentsMenu : public QObject
{
public:
    RecentDocumentsMenu(QMenu &menu, FileCommands &files);

    // Fills the menu from the list as it is now (done by the menu itself as it opens).
    void Rebuild();

    // The text of the empty list's item.
    static QString EmptyText();

private:
    QMenu &m_menu;
    FileCommands &m_files;
};
