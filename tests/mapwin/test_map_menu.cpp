// The Draw menu's items for the map window's keys (undo, redo, zoom): enabled as they can
// act, carrying out the same as the keys, which keep working as before; and the zoom with
// Ctrl + mouse wheel around the pointer.
#include "mapwin/MapWindowFixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
const QStringList kItems = {u"mnuDrawUndo"_s, u"mnuDrawRedo"_s, u"mnuDrawZoomIn"_s, u"mnuDrawZoomOut"_s,
                            u"mnuDrawZoomReset"_s};

// The enabled state of kItems on the menu bar, 1 enabled, in their order.
QString StateOf(const MainWindow &main)
{
    QString state;
    for (const QString &item : kItems)
        state += main.MenuAction(item)->isEnabled() ? u'1' : u'0';
    return state;
}

// The mouse wheel turned by delta (120 a notch) over the view at pos. Returns whether the
// view took the event (else the scroll area under it gets it).
bool Wheel(QWidget *view, QPoint pos, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWheelEvent event(QPointF(pos), QPointF(view->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
    return event.isAccepted();
}
} // namespace

class TestMapMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settings.path()); }

    // Each row: what is done in order, by the menu or by the keys, and the state of the
    // items after it (undo, redo, zoom in, zoom out, actual size).
    void enabledAsTheyCanAct_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("menu items") << true;
        QTest::newRow("keys") << false;
    }

    void enabledAsTheyCanAct()
    {
        QFETCH(bool, byMenu);
        MapWindowFixture m(true, false);
        QCOMPARE(StateOf(m.main), u"00000"_s); // no map window: nothing to act on
        m.Open();
        QCOMPARE(StateOf(m.main), u"00100"_s);

        const auto act = [&](const char *item, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            if (byMenu)
                m.Choose(item);
            else
                QTest::keyClick(m.View(), Qt::Key(key), modifiers);
        };
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        QCOMPARE(StateOf(m.main), u"10100"_s);
        m.Stroke({{200, 120}, {240, 120}});
        act("mnuDrawUndo", Qt::Key_Z);
        QCOMPARE(m.Pixel(220, 120), 0xff000000u); // one step back only
        QCOMPARE(m.Pixel(220, 100), 0xffc0c0c0u);
        QCOMPARE(StateOf(m.main), u"11100"_s);
        act("mnuDrawUndo", Qt::Key_Z);
        QCOMPARE(StateOf(m.main), u"01100"_s);
        act("mnuDrawRedo", Qt::Key_Y);
        QCOMPARE(m.Pixel(220, 100), 0xffc0c0c0u);
        QCOMPARE(StateOf(m.main), u"11100"_s);

        act("mnuDrawZoomIn", Qt::Key_Plus);
        QCOMPARE(m.View()->Zoom(), 2);
        QCOMPARE(StateOf(m.main), u"11111"_s);
        act("mnuDrawZoomIn", Qt::Key_Plus);
        act("mnuDrawZoomIn", Qt::Key_Plus);
        QCOMPARE(m.View()->Zoom(), MapCanvasView::kMaxZoom);
        QCOMPARE(StateOf(m.main), u"11011"_s);
        act("mnuDrawZoomOut", Qt::Key_Minus);
        QCOMPARE(m.View()->Zoom(), 3);
        QCOMPARE(StateOf(m.main), u"11111"_s);
        act("mnuDrawZoomReset", Qt::Key_0);
        QCOMPARE(m.View()->Zoom(), 1);
        QCOMPARE(StateOf(m.main), u"11100"_s);

        // A new document's picture drops the history.
        m.f.workspace.values.DocumentClosed = true;
        m.Choose("AllEraser");
        QCOMPARE(StateOf(m.main), u"10100"_s);
        QCOMPARE(ClearWorkPicture(m.f.workspace.folders), QString());
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(StateOf(m.main), u"00100"_s);

        QVERIFY(m.main.CloseChildWindow(u"Form6"_s));
        QCOMPARE(StateOf(m.main), u"00000"_s);
        QVERIFY(m.f.prompts.shown.isEmpty());
    }

    // The menu only shows the keys: the map window's own handling takes them, each once,
    // the other spellings too; nothing is taken from the rest of the program.
    void keysStayTheMapWindows()
    {
        MapWindowFixture m;
        int triggered = 0;
        for (const QString &item : kItems)
            connect(m.main.MenuAction(item), &QAction::triggered, [&triggered] { ++triggered; });
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        m.Stroke({{200, 120}, {240, 120}});
        QTest::keyClick(m.View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.Pixel(220, 120), 0xff000000u);
        QCOMPARE(m.Pixel(220, 100), 0xffc0c0c0u);
        QTest::keyClick(m.View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m.Pixel(220, 120), 0xffc0c0c0u);
        QTest::keyClick(m.View(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(m.View()->Zoom(), 2);
        QTest::keyClick(m.View(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(m.View()->Zoom(), 3);
        QTest::keyClick(m.View(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(m.View(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m.View()->Zoom(), 1);
        QCOMPARE(triggered, 0);

        // Elsewhere the keys are not the map's.
        m.LeaveMap();
        m.OtherWindow()->widget()->setFocus();
        QTest::keyClick(m.OtherWindow()->widget(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(m.OtherWindow()->widget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(triggered, 0);
        QCOMPARE(m.View()->Zoom(), 1);
        m.EnterMap();
        QCOMPARE(m.Pixel(220, 120), 0xffc0c0c0u);
    }

    // Ctrl + wheel: the image pixel under the pointer stays under it, in and out; without
    // Ctrl the wheel scrolls.
    void ctrlWheelZoomsAroundThePointer()
    {
        MapWindowFixture m;
        auto *scroll = m.map->findChild<QScrollArea *>(u"MapScroll"_s);
        QVERIFY(scroll);
        QWidget *viewport = scroll->viewport();
        QVERIFY(viewport->width() > 500 && viewport->height() > 300);
        // The image pixel under a place of the window.
        const auto under = [&](QPoint inWindow) {
            const QPoint widget = inWindow - m.View()->pos();
            return QPoint(widget.x() / m.View()->Zoom(), widget.y() / m.View()->Zoom());
        };
        const auto wheelAt = [&](QPoint inWindow, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            return Wheel(m.View(), inWindow - m.View()->pos(), delta, modifiers);
        };

        const QList<QPoint> places = {{301, 207}, {450, 260}, {120, 90}};
        const QPoint first = places.first();
        const QPoint pixel = under(first);
        wheelAt(first, 120);
        QCOMPARE(m.View()->Zoom(), 2);
        QVERIFY(scroll->horizontalScrollBar()->value() > 0 && scroll->verticalScrollBar()->value() > 0);
        QCOMPARE(under(first), pixel);

        // Elsewhere, further in; a fine wheel adds up to a notch.
        const QPoint second = places.at(1);
        const QPoint pixel2 = under(second);
        wheelAt(second, 40);
        wheelAt(second, 40);
        QCOMPARE(m.View()->Zoom(), 2);
        wheelAt(second, 40);
        QCOMPARE(m.View()->Zoom(), 3);
        QCOMPARE(under(second), pixel2);

        // Out again at a third place.
        const QPoint third = places.at(2);
        const QPoint pixel3 = under(third);
        wheelAt(third, -120);
        QCOMPARE(m.View()->Zoom(), 2);
        QCOMPARE(under(third), pixel3);

        // Two notches at once; no further than the limits.
        wheelAt(first, -240);
        QCOMPARE(m.View()->Zoom(), 1);
        wheelAt(first, -120);
        QCOMPARE(m.View()->Zoom(), 1);
        wheelAt(first, 120 * 5);
        QCOMPARE(m.View()->Zoom(), MapCanvasView::kMaxZoom);

        // Without Ctrl the wheel is left to the scroll area, which scrolls the map.
        QVERIFY(!wheelAt(first, -120, Qt::NoModifier));
        QCOMPARE(m.View()->Zoom(), MapCanvasView::kMaxZoom);
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMapMenu)
#include "test_map_menu.moc"
