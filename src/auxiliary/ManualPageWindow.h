#pragma once

#include "auxiliary/ManualPages.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QScrollBar;

// One page of the built-in manual ("Manual1" to "Manual9"), a child window of the main
// window captioned "マニュアル". A short page shows its picture as the window's background;
// a long one holds it in the picture control "Image1" beside the vertical scroll bar
// "VScroll1", whose value (twips) is how far the picture is moved up. The picture moves
// while the thumb is dragged, not only when it is let go.
class ManualPageWindow : public QWidget
{
    Q_OBJECT
public:
    // picturePath: the page picture; a missing or unreadable picture leaves the page blank
    // with a line saying which file is missing.
    ManualPageWindow(const ManualPage &page, const QString &picturePath, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    QLabel *Image() const { return m_image; }          // nullptr on a page that does not scroll
    QScrollBar *ScrollBar() const { return m_scroll; } // likewise

    // Twips to pixels down this window's screen.
    int TwipsToPixelsY(int twips) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MoveImage(int twips);

    ManualPage m_page;
    QString m_pictureName;
    QPixmap m_picture;
    QLabel *m_image = nullptr;
    QScrollBar *m_scroll = nullptr;
};
