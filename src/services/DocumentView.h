#pragma once

#include <QString>

// A child window that shows part of the document: the entry sheets, the memo window and
// the map window. Saving brings the document up to date from every open one of them.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    // Shows the document's current contents (a sheet fills its grids, the memo its text,
    // the map window reloads the work picture and plots the document over it).
    virtual void LoadFromDocument() = 0;
    // Copies what the window shows into the document; a window with nothing of its own to
    // copy (the map window) does nothing.
    virtual void StoreIntoDocument() = 0;
    // Sets the window's caption to its name with the current document path.
    virtual void UpdateCaption() = 0;
};

// The caption of a document window: its name followed by the document's path.
inline QString DocumentCaption(const QString &windowName, const QString &documentPath)
{
    return windowName + QStringLiteral("  （ファイル名：") + documentPath + QStringLiteral("）");
}
