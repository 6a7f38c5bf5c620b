#pragma once

#include <QLabel>

// A bordered title box of a sheet: light cyan text on black in the bold window font,
// or, highlighted (the part of the sheet in use), black text on light cyan.
class TitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TitleLabel(const QString &text, QWidget *parent = nullptr);

    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_highlighted; }

    static constexpr QRgb kLightCyan = 0xffc0ffffu; // red 192, green 255, blue 255

private:
    bool m_highlighted = false;
};
