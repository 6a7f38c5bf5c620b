#pragma once

#include "plot/MapCanvas.h"

#include <QString>
#include <QStringList>

#include <functional>

// A canvas that draws nothing and records every operation as one line of text,
// in map units with three decimals and colours as rrggbb:
//   point X Y RRGGBB
//   line X1 Y1 X2 Y2 RRGGBB WIDTH
//   circle CX CY R ASPECT RRGGBB
//   box X1 Y1 X2 Y2 RRGGBB
//   fillmode transparent|solid
// Reading a point answers black. Pen width changes are state, not lines.
class RecordingCanvas : public MapCanvas
{
public:
    // Keeps every line (Lines()).
    RecordingCanvas() = default;
    // Hands each line to sink as it is drawn and keeps none, so that a long pass
    // is written out while it runs instead of held in memory.
    explicit RecordingCanvas(std::function<void(const QString &)> sink) : m_sink(std::move(sink)) {}

    void SetPoint(float x, float y, QRgb colour) override;
    QRgb Point(float x, float y) const override;
    void Line(float x1, float y1, float x2, float y2, QRgb colour) override;
    void FillBox(float x1, float y1, float x2, float y2, QRgb colour) override;
    void Circle(float cx, float cy, float r, QRgb colour, float aspect = 1.0f) override;
    void SetFillMode(FillMode mode) override;
    void SetPenWidth(int pixels) override { m_penWidth = pixels; }
    int PenWidth() const override { return m_penWidth; }

    // Appends a line that is not a canvas operation (the trace's closing "message").
    void AddNote(const QString &line) { Record(line); }

    // The lines kept so far (none when a sink takes them).
    const QStringList &Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    void Record(const QString &line);

    std::function<void(const QString &)> m_sink;
    QStringList m_lines;
    int m_penWidth = 1;
};
