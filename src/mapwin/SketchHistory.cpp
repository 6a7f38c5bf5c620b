/*
 * Records drawing steps as before and after patches of the changed rectangle. Begin snapshots the
 * whole canvas. Commit clips the dirty rectangle to the canvas and runs the erase pass on copies
 * of both the snapshot and the current image. It then keeps the two patches as one step. Undo and
 * Redo paste a patch and move the step between the two lists.
 */
#include "mapwin/SketchHistory.h"

#include "plot/RasterCanvas.h"

#include <QPainter>

namespace {
void Paste(QImage &target, const QImage &patch, QPoint at)
{
    QPainter painter(&target);
    // Source mode replaces the target pixels, alpha included, instead of blending the patch over
    // what is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, patch);
}
} // namespace

void SketchHistory::Begin(const QImage &canvas)
{
    m_begin = canvas.copy();
}

QImage SketchHistory::WithoutPlottedLayer(const QImage &image) const
{
    RasterCanvas copy(image);
    m_erasePass(copy);
    return copy.Image();
}

void SketchHistory::Commit(const QImage &canvas, const QRect &dirty)
{
    const QRect rect = dirty & canvas.rect();
    if (m_begin.isNull() || rect.isEmpty() || m_begin.size() != canvas.size()) {
        m_begin = QImage();
        return;
    }
    Step step{rect, WithoutPlottedLayer(m_begin).copy(rect), WithoutPlottedLayer(canvas).copy(rect)};
    m_begin = QImage();
    // A step that changed nothing once the plotted layer is taken off is not kept, and the redo
    // list stays as it was.
    if (step.before == step.after)
        return;
    m_undo.append(std::move(step));
    while (m_undo.size() > kSteps)
        m_undo.removeFirst();
    m_redo.clear();
}

QRect SketchHistory::Undo(RasterCanvas &canvas)
{
    if (m_undo.isEmpty())
        return {};
    Step step = m_undo.takeLast();
    Paste(canvas.Image(), step.before, step.rect.topLeft());
    const QRect rect = step.rect;
    m_redo.append(std::move(step));
    return rect;
}

QRect SketchHistory::Redo(RasterCanvas &canvas)
{
    if (m_redo.isEmpty())
        return {};
    Step step = m_redo.takeLast();
    Paste(canvas.Image(), step.after, step.rect.topLeft());
    const QRect rect = step.rect;
    m_undo.append(std::move(step));
    return rect;
}

void SketchHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}
