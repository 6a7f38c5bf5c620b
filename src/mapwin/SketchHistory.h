#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <functional>

class RasterCanvas;

// Undo and redo of the hand drawing: strokes, eraser strokes, circles, stamps and
// erase-all. A step keeps the pixels it changed, before and after, as the stored picture
// would hold them (without the plotted layer), so that undoing stays right when the
// document's plotted data changed in between. The caller takes the plotted layer off
// before Undo and Redo (erase pass) and draws it again after.
class SketchHistory
{
public:
    static constexpr int kSteps = 30;

    // erasePass: the plot pass in erase mode on the given canvas.
    explicit SketchHistory(std::function<void(RasterCanvas &)> erasePass) : m_erasePass(std::move(erasePass)) {}

    // The canvas as a step begins.
    void Begin(const QImage &canvas);
    // The step has changed the pixels of dirty (image pixels); nothing is kept for an
    // empty rectangle. Forgets the steps that were undone.
    void Commit(const QImage &canvas, const QRect &dirty);
    // The step in progress ends without a change.
    void Abandon() { m_begin = QImage(); }

    bool CanUndo() const { return !m_undo.isEmpty(); }
    bool CanRedo() const { return !m_redo.isEmpty(); }
    // Puts the pixels of the last step back onto canvas (already without its plotted
    // layer) and returns the rectangle changed; empty when there is nothing to undo.
    QRect Undo(RasterCanvas &canvas);
    QRect Redo(RasterCanvas &canvas);

    // Forgets every step (the document changed).
    void Clear();

private:
    struct Step
    {
        QRect rect;
        QImage before;
        QImage after;
    };
    QImage WithoutPlottedLayer(const QImage &image) const;

    std::function<void(RasterCanvas &)> m_erasePass;
    QImage m_begin;
    QList<Step> m_undo;
    QList<Step> m_redo;
};
