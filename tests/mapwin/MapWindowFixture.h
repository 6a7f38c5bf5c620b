#pragma once

#include "app/AppTestFixture.h"
#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "document/WorkPicture.h"
#include "mapwin/ui/MapCanvasView.h"
#include "mapwin/ui/MapWindow.h"
#include "support/PlotFixture.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// The real main window with the map window open over small data files: a base map of
// one short stroke and stations along x = 154 (PlotFixture), with the eraser cursor.
// Strokes are given in map units and sent as mouse events to the map's canvas. With
// open false the map window is left for the test to open.
struct MapWindowFixture
{
    AppTestFixture f;
    MainWindow main{f.ctx};
    MapWindow *map = nullptr;

    explicit MapWindowFixture(bool withCursor = true, bool open = true)
    {
        QDir().mkpath(f.workspace.folders.DataFolder());
        PlotFixture data(f.workspace.folders.DataFolder());
        if (withCursor)
            QFile::copy(SourceDir() + QStringLiteral("/data/MISC13.ICO"),
                        f.workspace.folders.DataFile(QStringLiteral("MISC13.ICO")));
        ClearWorkPicture(f.workspace.folders);
        RegisterAppWindows(f.ctx);
        main.resize(1100, 800);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            qWarning("main window not exposed");
        if (open)
            Open();
    }

    MapWindow *Open()
    {
        map = qobject_cast<MapWindow *>(main.ShowWindow(QStringLiteral("Form6"), true));
        return map;
    }

    MapCanvasView *View() const { return map->View(); }
    QPoint At(float x, float y) const { return View()->MapToWidget(x, y); }

    void Choose(const char *item) { main.MenuAction(QString::fromLatin1(item))->trigger(); }

    // A left-button stroke through the points (map units): press at the first, a move to
    // each of the others, release at the last.
    void Stroke(const QList<QPointF> &points, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *view = View();
        QTest::mousePress(view, button, Qt::NoModifier, At(float(points.first().x()), float(points.first().y())));
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::mouseMove(view, At(float(points.at(i).x()), float(points.at(i).y())));
        QTest::mouseRelease(view, button, Qt::NoModifier, At(float(points.last().x()), float(points.last().y())));
    }

    QRgb Pixel(float x, float y) const { return map->Canvas().Image().pixel(RasterCanvas::ToPixel(x, y)); }

    // A plain child window beside the map: activating it deactivates the map.
    QMdiSubWindow *OtherWindow()
    {
        if (!m_other) {
            m_other = main.MdiArea()->addSubWindow(new QWidget);
            m_other->show();
        }
        return m_other;
    }
    void LeaveMap() { main.MdiArea()->setActiveSubWindow(OtherWindow()); }
    void EnterMap() { main.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(map->parentWidget())); }

    QImage StoredPicture() const { return QImage(f.workspace.folders.WorkPicturePath(), "BMP"); }

private:
    QMdiSubWindow *m_other = nullptr;
};

inline int CountColour(const QImage &image, QRgb colour, const QRect &area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u) ? 1 : 0;
    return n;
}
