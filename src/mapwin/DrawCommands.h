#pragma once

#include "document/SharedValues.h"

#include <QKeyCombination>
#include <QStringView>

// The Draw menu's commands by item name, in one table: the menu connects each item to the
// map window's DrawCommand and shows the keys listed here; the map window carries them out.
namespace DrawCommands {
enum class Kind {
    Tool,       // chooses a freehand tool (code); the pointer is the arrow
    Isobar,     // chooses the isobar tool, thin or thick (code: ThickLine); the pointer is the
                // cross-hair while circle mode is on, else the arrow
    CircleMode, // a check item: reads its mark as it was before the click and inverts it;
                // switching it on chooses the isobar tool (cross-hair), off keeps the tool (arrow)
    Eraser,
    EraseAll,
    Redraw,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    ZoomReset,
};

struct Item
{
    const char16_t *name;
    Kind kind;
    qint16 code = 0;
    // The map window's own key for the item, shown beside it in the menu; none for most.
    QKeyCombination key = {};
};

// The check item of circle mode, whose mark is the mode.
inline constexpr char16_t kCircleMode[] = u"EnMode";

inline constexpr Item kItems[] = {
    {u"Ondan", Kind::Tool, ToolWarmFront},
    {u"Kanrei", Kind::Tool, ToolColdFront},
    {u"Heisoku", Kind::Tool, ToolOccludedFront},
    {u"Teitai", Kind::Tool, ToolStationaryFront},
    {u"Uiki", Kind::Tool, ToolRainArea},
    {u"Muiki", Kind::Tool, ToolFogArea},
    {u"Temperature", Kind::Tool, ToolIsotherm},
    {u"Saisen", Kind::Isobar, 0},
    {u"Futosen", Kind::Isobar, 1},
    {kCircleMode, Kind::CircleMode},
    {u"Redraw", Kind::Redraw},
    {u"AllEraser", Kind::EraseAll},
    {u"Eraser", Kind::Eraser},
    {u"mnuDrawUndo", Kind::Undo, 0, Qt::CTRL | Qt::Key_Z},
    {u"mnuDrawRedo", Kind::Redo, 0, Qt::CTRL | Qt::Key_Y},
    {u"mnuDrawZoomIn", Kind::ZoomIn, 0, Qt::CTRL | Qt::Key_Plus},
    {u"mnuDrawZoomOut", Kind::ZoomOut, 0, Qt::CTRL | Qt::Key_Minus},
    {u"mnuDrawZoomReset", Kind::ZoomReset, 0, Qt::CTRL | Qt::Key_0},
};

// The item of that name; nullptr for a name that is not a Draw command.
inline const Item *Find(QStringView name)
{
    for (const Item &item : kItems) {
        if (name == QStringView(item.name))
            return &item;
    }
    return nullptr;
}
} // namespace DrawCommands
