// The manual's page windows: their pictures, sizes, scrolling and opening from the menu.
#include "app/AppTestFixture.h"
#include "app/MainWindow.h"
#include "auxiliary/AuxiliaryTexts.h"
#include "auxiliary/AuxiliaryWindows.h"
#include "auxiliary/ManualPageWindow.h"
#include "auxiliary/ManualPages.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The data folder of the build, where the page pictures are made.
QString builtDataFolder()
{
    // When NIMBORA_BINARY_DIR is unset or empty, the pictures are looked for in a data folder
    // beside the running test binary; otherwise under that build directory's bin/data.
    const QString binary = qEnvironmentVariable("NIMBORA_BINARY_DIR");
    return binary.isEmpty() ? QCoreApplication::applicationDirPath() + u"/data"_s : binary + u"/bin/data"_s;
}

// The file name for each page index comes from ManualPages, so these tests and the window find the
// same picture.
QString picturePath(int index)
{
    return builtDataFolder() + u'/' + ManualPages::PictureFileName(index);
}

// Twips are 1/1440 inch, so pixels are twips times the logical vertical DPI over 1440, rounded to
// nearest: 9800 twips at 96 DPI gives 653.33, so 653.
int twipsToPixels(const QWidget &w, int twips)
{
    return int(std::lround(twips * w.logicalDpiY() / 1440.0));
}

// The middle of the scroll bar's thumb.
QPoint thumbCentre(QScrollBar *bar)
{
    // The style needs a slider option that mirrors the bar's current range, steps and position
    // before it can return the thumb's rectangle; sliderPosition is copied separately because it
    // runs ahead of value while the thumb is held.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
}

// The event always names the left button as its cause, and the buttons argument gives the held
// state, so a release passes NoButton. sendEvent delivers it at once, so its effect can be checked
// on the next line.
void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

// QTest runs these private slots in the order they are declared, after initTestCase.
class TestManualPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, pointing the application's settings at a folder under the
    // system temp path.
    void initTestCase() { AppTestFixture::UseSettingsFolder(QDir::tempPath() + u"/nimbora-test-manual"_s); }

    // scrollMax is in twips; 0 marks a page short enough to show whole, with no scroll bar.
    void everyPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("scrollMax");
        QTest::newRow("1 はじめに") << 1 << QSize(616, 510) << 0;
        QTest::newRow("2 動作環境") << 2 << QSize(602, 148) << 0;
        QTest::newRow("3 メニューバー") << 3 << QSize(636, 1118) << 9800;
        QTest::newRow("4 各地の天気") << 4 << QSize(616, 960) << 7335;
        QTest::newRow("5 船舶の報告") << 5 << QSize(616, 426) << 0;
        QTest::newRow("6 漁業気象") << 6 << QSize(612, 878) << 6000;
        QTest::newRow("7 天気図") << 7 << QSize(617, 1147) << 10200;
        QTest::newRow("8 気象メモ") << 8 << QSize(633, 187) << 0;
        QTest::newRow("9 ブラウザ") << 9 << QSize(633, 336) << 0;
    }
    void everyPage()
    {
        QFETCH(int, index);
        QFETCH(QSize, picture);
        QFETCH(int, scrollMax);

        // The build made the page picture at its designed size, with something on it.
        const QImage image(picturePath(index));
        QCOMPARE(image.size(), picture);
        QVERIFY2(image.pixelColor(picture.width() / 2, picture.height() / 2).isValid(), "unreadable page");
        // Samples every third pixel in each direction and counts dark ones (gray below 128). The
        // 602×148 page gives 201×50 = 10050 samples, of which more than 200 must be dark.
        int inked = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                inked += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(inked > 200, "the page is nearly empty");

        const ManualPage *page = ManualPages::Find(index);
        QVERIFY(page);
        ManualPageWindow window(*page, picturePath(index));
        window.show();
        QCOMPARE(window.windowTitle(), QString::fromUtf16(AuxiliaryTexts::kManualCaption));
        // An unscrolled page has neither scroll bar nor Image1 label; it is exactly the picture's
        // size and paints the picture itself. Both sides of the pixel check are converted to
        // RGB32, so a difference in image format is not counted as a mismatch.
        if (scrollMax == 0) {
            QVERIFY(!window.ScrollBar());
            QVERIFY(!window.findChild<QLabel *>(u"Image1"_s));
            QCOMPARE(window.size(), picture);
            // The picture is the window's background.
            QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(picture.width() / 2, 20),
                     image.convertToFormat(QImage::Format_RGB32).pixel(picture.width() / 2, 20));
            return;
        }
        // Scrolled pages are found through object names, and the bar's steps are in twips, the
        // same unit as its maximum.
        QScrollBar *bar = window.findChild<QScrollBar *>(u"VScroll1"_s);
        QLabel *image1 = window.findChild<QLabel *>(u"Image1"_s);
        QVERIFY(bar && image1);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), scrollMax);
        QCOMPARE(bar->pageStep(), 400);
        QCOMPARE(bar->singleStep(), 200);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(image1->geometry(), QRect(QPoint(0, 0), picture));
        // The bar stands at the window's right edge, beside the picture.
        QCOMPARE(bar->geometry().right(), window.width() - 1);
        QVERIFY(bar->x() >= picture.width());

        // Moving the bar shifts the label up by the value in pixels: page 4's 7335 twips at 96 DPI
        // is exactly 489 pixels.
        bar->setValue(scrollMax);
        QCOMPARE(image1->geometry(), QRect(QPoint(0, -twipsToPixels(window, scrollMax)), picture));
        // At the maximum the page's foot is in sight.
        QVERIFY(qAbs(image1->geometry().bottom() + 1 - window.height()) <= 1);
    }

    // Key presses go to the window itself. PageUp takes off the 400-twip page step (9800 to 9400),
    // Up the 200-twip single step (to 9200), and Home returns to the top.
    void manual3AtItsMaximumIs9800TwipsUp()
    {
        ManualPageWindow window(*ManualPages::Find(3), picturePath(3));
        window.show();
        window.ScrollBar()->setValue(9800);
        QCOMPARE(window.Image()->y(), -twipsToPixels(window, 9800));
        QCOMPARE(window.Image()->x(), 0);
        if (window.logicalDpiY() == 96)
            QCOMPARE(window.Image()->y(), -653); // 9800 twips at 15 twips a pixel
        // Scrolling back, step by step.
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(window.ScrollBar()->value(), 9400);
        QTest::keyClick(&window, Qt::Key_Up);
        QCOMPARE(window.ScrollBar()->value(), 9200);
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.Image()->y(), 0);
    }

    // The window must be exposed before a mouse press so the style's thumb geometry is real.
    void draggingTheThumbMovesThePageContinuously()
    {
        ManualPageWindow window(*ManualPages::Find(7), picturePath(7));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = window.ScrollBar();
        const QPoint start = thumbCentre(bar);
        sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        QVERIFY(bar->isSliderDown());

        int last = window.Image()->y();
        // Four 25-pixel moves downward with the button held; after each move the picture must
        // already sit higher, matching sliderPosition rather than value, because value may not
        // change until release.
        for (int step = 1; step <= 4; ++step) {
            sendMouse(bar, QEvent::MouseMove, start + QPoint(0, step * 25), Qt::LeftButton);
            QVERIFY(bar->isSliderDown()); // not let go yet
            QVERIFY2(window.Image()->y() < last, "the page did not follow the thumb");
            QCOMPARE(window.Image()->y(), -twipsToPixels(window, bar->sliderPosition()));
            last = window.Image()->y();
        }
        // Released at the last move's point (4 × 25 = 100 pixels down), so letting go must not
        // move the picture again.
        sendMouse(bar, QEvent::MouseButtonRelease, start + QPoint(0, 100), Qt::NoButton);
        QCOMPARE(window.Image()->y(), last);
    }

    // Page 2's picture path points nowhere, yet the window keeps that page's 602×148 size.
    void aMissingPictureSaysSo()
    {
        ManualPageWindow window(*ManualPages::Find(2), u"/nonexistent/MANUAL2.PNG"_s);
        window.show();
        QCOMPARE(window.size(), QSize(602, 148)); // the window keeps its page's size
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        bool inked = false;
        // Any pixel on row 20 with gray below 160 is taken as the drawn notice about the missing
        // picture.
        for (int x = 0; x < shot.width() && !inked; ++x)
            inked = qGray(shot.pixel(x, 20)) < 160;
        QVERIFY2(inked, "no line about the missing picture");
    }

    void outsideTheNinePagesThereIsNoPage()
    {
        // Only indices 1 to 9 have pages; Find returns null on either side.
        QVERIFY(!ManualPages::Find(0));
        QVERIFY(!ManualPages::Find(10));
    }

    // The workspace's data folder is the build's data folder, so the menu finds the real pictures,
    // while work files go into the fixture's temporary directory.
    void aChapterOpensOnceAndStartsAtTheTopWhenReopened()
    {
        AppTestFixture app;
        // The pictures come from the build's data folder.
        Workspace workspace{Folders(builtDataFolder(), app.dir.path() + u"/work"_s)};
        AppContext ctx(workspace, app.prompts);
        RegisterAuxiliaryWindows(ctx);
        MainWindow main(ctx);
        main.resize(900, 700);
        main.show();

        main.MenuAction(u"Mokuji_3"_s)->trigger();
        main.MenuAction(u"Mokuji_1"_s)->trigger();
        QCOMPARE(main.MdiArea()->activeSubWindow()->widget()->objectName(), u"Manual1"_s);
        // Triggering chapter 3 again reactivates its existing window instead of adding one, so
        // only two sub-windows remain.
        main.MenuAction(u"Mokuji_3"_s)->trigger();
        QCOMPARE(main.MdiArea()->subWindowList().size(), 2);
        QMdiSubWindow *sub = main.MdiArea()->activeSubWindow();
        QCOMPARE(sub->widget()->objectName(), u"Manual3"_s);
        QCOMPARE(sub->windowTitle(), QString::fromUtf16(AuxiliaryTexts::kManualCaption));
        // The child window fits its page.
        QCOMPARE(sub->widget()->size(), sub->widget()->sizeHint());

        auto *page = qobject_cast<ManualPageWindow *>(sub->widget());
        QVERIFY(page);
        // From 4000, PageDown adds the 400-twip page step, giving 4400.
        page->ScrollBar()->setValue(4000);
        QTest::keyClick(page, Qt::Key_PageDown); // the keyboard scrolls the page too
        QCOMPARE(page->ScrollBar()->value(), 4400);

        sub->close();
        // QTRY_COMPARE keeps polling until the closed sub-window leaves the list or the timeout
        // passes.
        QTRY_COMPARE(main.MdiArea()->subWindowList().size(), 1);
        main.MenuAction(u"Mokuji_3"_s)->trigger();
        auto *again = qobject_cast<ManualPageWindow *>(main.MdiArea()->activeSubWindow()->widget());
        QVERIFY(again);
        // A value of 0 and the picture at the top show that reopening gave a fresh window at its
        // start rather than the one scrolled before.
        QCOMPARE(again->ScrollBar()->value(), 0);
        QCOMPARE(again->Image()->y(), 0);
        // No prompt was raised anywhere in the sequence.
        QVERIFY(app.prompts.shown.isEmpty());
    }
};

// The Q_OBJECT class is declared in this source file, so its generated moc file is included at the
// end.
QTEST_MAIN(TestManualPages)
#include "test_manual_pages.moc"
