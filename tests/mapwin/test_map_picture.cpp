// The hand drawing's persistence through the work picture, erase-all and the value pad.
#include "mapwin/MapWindowFixture.h"

#include "mapwin/ui/ValuePad.h"
#include "plot/MapPalette.h"
#include "services/PromptTexts.h"
#include "support/FaultFiles.h"
#include "support/Watchdog.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb kGrey = 0xffc0c0c0u;

// Presses the value pad's buttons by index once it is open; -1 closes it with its close box.
void AnswerPad(const QList<int> &buttons, QRect *padGeometry = nullptr)
{
    QTimer::singleShot(0, [buttons, padGeometry] {
        auto *pad = qobject_cast<ValuePad *>(QApplication::activeModalWidget());
        QVERIFY(pad);
        QCOMPARE(pad->objectName(), u"Form10"_s);
        if (padGeometry)
            *padGeometry = pad->frameGeometry();
        for (int index : buttons) {
            if (index < 0) {
                pad->reject();
                return;
            }
            QTest::mouseClick(pad->findChild<QPushButton *>(u"Command1_%1"_s.arg(index)), Qt::LeftButton);
        }
    });
}

// A document whose first station shows its pressure: orange figures on the map.
void PlotSomething(Workspace &ws)
{
    ws.document.stations[0].fields[3] = u"1013"_s;
    ws.document.stations[1].fields[2] = u"快晴"_s;
}
} // namespace

class TestMapPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settings.path()); }

    void leavingTheMapStoresTheDrawingWithoutThePlottedLayer()
    {
        MapWindowFixture m;
        PlotSomething(m.f.workspace);
        m.f.ctx.RefreshMapWindow();
        QVERIFY(CountColour(m.map->Canvas().Image(), kDrawingColour) > 0);
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});

        m.LeaveMap();
        QImage stored = m.StoredPicture();
        QCOMPARE(stored.pixel(RasterCanvas::ToPixel(220, 100)), kGrey);
        QCOMPARE(CountColour(stored, kDrawingColour), 0);
        // The canvas shows the plotted layer again meanwhile.
        QVERIFY(CountColour(m.map->Canvas().Image(), kDrawingColour) > 0);

        // Entering again reloads the drawing under data entered meanwhile.
        m.f.workspace.document.stations[0].fields[3] = QString();
        m.f.workspace.document.stations[1].fields[2] = QString();
        m.EnterMap();
        QCOMPARE(m.Pixel(220, 100), kGrey);
        QCOMPARE(CountColour(m.map->Canvas().Image(), kDrawingColour), 0);
        QVERIFY(m.f.prompts.shown.isEmpty());
    }

    void storeReloadStoreGivesTheSamePicture()
    {
        MapWindowFixture m;
        PlotSomething(m.f.workspace);
        m.f.ctx.RefreshMapWindow();
        m.Choose("Ondan");
        // A stroke across the plotted figures: they are taken off before every store.
        m.Stroke({{140, 12}, {170, 12}, {170, 40}});
        QCOMPARE(m.f.ctx.StoreWorkPicture(), QString());
        const QByteArray first = ReadBytes(m.f.workspace.folders.WorkPicturePath());
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.f.ctx.StoreWorkPicture(), QString());
        QCOMPARE(ReadBytes(m.f.workspace.folders.WorkPicturePath()), first);
    }

    // The window keeps the pixels of the file it wrote; a file put in its place right
    // after (a new document) must still be read.
    void replacedWorkFileIsReadAtOnce()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(m.f.ctx.StoreWorkPicture(), QString());
            QCOMPARE(ClearWorkPicture(m.f.workspace.folders), QString());
            m.f.ctx.RefreshMapWindow();
            QCOMPARE(m.Pixel(220, 100), 0xff000000u);
            m.Stroke({{200, 100}, {240, 100}});
        }
    }

    void invalidValueStopsThePlotWithItsMessage()
    {
        MapWindowFixture m;
        m.f.workspace.document.stations[0].fields[1] = u"13"_s;
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.f.prompts.Kinds(), QStringList{u"message"_s});
        QCOMPARE(m.f.prompts.shown.first().text, u"観測地の風力データに不正な値が存在します。描画を中止します。"_s);
        QCOMPARE(m.f.prompts.shown.first().title, PromptTexts::kErrorTitle);
        QCOMPARE(m.f.prompts.shown.first().icon, Prompts::Icon::Critical);
        // Leaving the map stores without a word: the erase pass stops silently.
        m.LeaveMap();
        QCOMPARE(m.f.prompts.shown.size(), 1);
    }

    void captureGuardKeepsTheWorkFile()
    {
        MapWindowFixture m;
        const QByteArray before = ReadBytes(m.f.workspace.folders.WorkPicturePath());
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        m.f.ctx.CaptureGuard = true;
        m.LeaveMap();
        QCOMPARE(ReadBytes(m.f.workspace.folders.WorkPicturePath()), before);
        m.f.ctx.CaptureGuard = false;
        m.EnterMap();
        m.Stroke({{200, 110}, {240, 110}});
        m.map->parentWidget()->close();
        QCOMPARE(m.StoredPicture().pixel(RasterCanvas::ToPixel(220, 110)), kGrey);
    }

    void drawingSurvivesClosingTheWindow()
    {
        MapWindowFixture m;
        m.Choose("Temperature");
        m.Choose("EnMode"); // circle mode and the tool outlive the window
        m.Choose("EnMode");
        m.Choose("Temperature");
        m.Stroke({{200, 100}, {240, 100}});
        QPointer<MapWindow> closing = m.map;
        m.map->parentWidget()->close();
        QTRY_VERIFY(!closing);
        QVERIFY(!m.f.ctx.StoreWorkPicture);
        QCOMPARE(m.f.workspace.values.ActiveWindowCode, QString());
        QVERIFY(!m.f.ctx.menus->IsEnabled(u"Drawline"_s));

        // Without the map window the Draw menu still chooses the tool.
        m.f.ctx.menus->SetEnabled(u"Drawline"_s, true);
        m.Choose("Futosen");
        QCOMPARE(m.f.workspace.values.ThickLine, qint16(1));

        m.Open();
        QCOMPARE(m.Pixel(220, 100), MapPaletteColour(PalRed));
        QCOMPARE(m.f.workspace.values.CurrentTool, qint16(7));
    }

    void redrawKeepsTheDrawing()
    {
        MapWindowFixture m;
        m.Choose("Muiki");
        m.Stroke({{200, 100}, {240, 100}});
        m.Choose("Redraw");
        QCOMPARE(m.Pixel(220, 100), MapPaletteColour(PalDarkYellow));
        QCOMPARE(m.StoredPicture().pixel(RasterCanvas::ToPixel(220, 100)), MapPaletteColour(PalDarkYellow));
    }

    void unreadableWorkPictureStartsBlankAndIsToldOnce()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        WriteBytes(m.f.workspace.folders.WorkPicturePath(), "not a picture");
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.map->Canvas().Image().size(), QSize(800, 540));
        QCOMPARE(m.Pixel(220, 100), 0xff000000u);
        QCOMPARE(m.Pixel(154, 10 + 2 * 3 + 2), MapPaletteColour(PalDarkCyan)); // a station ring, plotted
        QCOMPARE(m.f.prompts.Kinds(), QStringList{u"message"_s});
        QCOMPARE(m.f.prompts.shown.first().title, PromptTexts::kErrorTitle);
        QFile::remove(m.f.workspace.folders.WorkPicturePath());
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.f.prompts.shown.size(), 1);
        // Storing makes it whole again.
        QCOMPARE(m.f.ctx.StoreWorkPicture(), QString());
        QCOMPARE(m.StoredPicture().size(), QSize(800, 540));
    }

    // Whatever sits under the work picture's name, entering the map neither hangs nor
    // reads without end: the window starts blank and says why, or takes a real picture.
    void workPictureThatIsNoBitmap_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kReadFaults)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void workPictureThatIsNoBitmap()
    {
        QFETCH(QString, kind);
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        const QString work = m.f.workspace.folders.WorkPicturePath();
        // Gone before the window stores its picture at the end: a writer that went
        // through the link would replace the device itself.
        const auto cleanUp = qScopeGuard([&] {
            if (!QFile::remove(work))
                QDir(work).removeRecursively();
        });
        QVERIFY(MakeFault(work, kind));
        {
            const Watchdog dog(10, QString::fromLatin1(QTest::currentDataTag()), kind == u"fifo"_s ? work : QString());
            m.f.ctx.RefreshMapWindow();
            QVERIFY2(!dog.Fired(), "entering the map blocked");
        }
        QCOMPARE(m.map->Canvas().Image().size(), QSize(800, 540));
        QCOMPARE(m.Pixel(220, 100), 0xff000000u);
        if (kind == u"PNG"_s || kind == u"truncated bitmap"_s) {
            // A picture, or the rows of one that are there, is taken as the drawing.
            QCOMPARE(m.map->Canvas().Image().pixel(39, 29), 0xff2040ffu);
            QVERIFY(m.f.prompts.shown.isEmpty());
        } else {
            QCOMPARE(m.f.prompts.Kinds(), QStringList{u"message"_s});
            QVERIFY2(m.f.prompts.shown.first().text.contains(QDir::toNativeSeparators(work)),
                     qPrintable(m.f.prompts.shown.first().text));
        }
    }

    void pictureOfAnotherSizeFitsTheCanvas()
    {
        MapWindowFixture m;
        QImage small(100, 50, QImage::Format_RGB32);
        small.fill(qRgb(0, 0, 128));
        QVERIFY(small.save(m.f.workspace.folders.WorkPicturePath(), "BMP"));
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.map->Canvas().Image().size(), QSize(800, 540));
        QCOMPARE(m.map->Canvas().Image().pixel(99, 49), MapPaletteColour(PalDarkBlue));
        QCOMPARE(m.map->Canvas().Image().pixel(300, 300), 0xff000000u);
    }

    void failedStoreKeepsTheDrawingAndTellsIt()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        // A folder where the picture file should be: no user can write the file there.
        const QString picture = m.f.workspace.folders.WorkPicturePath();
        QVERIFY(QFile::remove(picture));
        QVERIFY(QDir().mkpath(picture));
        m.Choose("Redraw");
        QCOMPARE(m.Pixel(220, 100), kGrey); // not reloaded from the old picture
        QCOMPARE(m.f.prompts.Kinds(), QStringList{u"message"_s});

        // Leaving and entering the map keeps the drawing although the file cannot be written.
        m.Stroke({{200, 110}, {240, 110}});
        m.LeaveMap();
        QCOMPARE(m.f.prompts.shown.size(), 2);
        m.EnterMap();
        QCOMPARE(m.Pixel(220, 100), kGrey);
        QCOMPARE(m.Pixel(220, 110), kGrey);
        QCOMPARE(m.f.prompts.shown.size(), 2);
        // Once the file can be written again, the next store writes the whole drawing.
        QVERIFY(QDir(picture).removeRecursively());
        m.LeaveMap();
        QCOMPARE(m.StoredPicture().pixel(RasterCanvas::ToPixel(220, 110)), kGrey);
        QCOMPARE(m.f.prompts.shown.size(), 2);
    }

    void replacedWorkFileWinsOverAnUnwrittenPicture()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        const QString picture = m.f.workspace.folders.WorkPicturePath();
        QVERIFY(QFile::remove(picture));
        QVERIFY(QDir().mkpath(picture));
        QVERIFY(!m.f.ctx.StoreWorkPicture().isEmpty());
        // Erase-all (or opening a document) puts a new picture in place.
        QVERIFY(QDir(picture).removeRecursively());
        QCOMPARE(ClearWorkPicture(m.f.workspace.folders), QString());
        m.f.ctx.RefreshMapWindow();
        QCOMPARE(m.Pixel(220, 100), 0xff000000u);
    }

    void eraseAll_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<bool>("erased");
        QTest::newRow("no document: no question") << true << QList<Prompts::Answer>{} << true;
        QTest::newRow("cancel") << false << QList<Prompts::Answer>{Prompts::Answer::Cancel} << false;
        QTest::newRow("do not save") << false << QList<Prompts::Answer>{Prompts::Answer::No} << true;
        QTest::newRow("save, dialog cancelled") << false << QList<Prompts::Answer>{Prompts::Answer::Yes} << false;
    }

    void eraseAll()
    {
        QFETCH(bool, closed);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(bool, erased);
        MapWindowFixture m;
        PlotSomething(m.f.workspace);
        m.f.workspace.values.DocumentClosed = closed;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        m.f.prompts.answers = answers;
        m.f.prompts.fileNames = {QString()};
        m.Choose("AllEraser");
        QCOMPARE(m.Pixel(220, 100), erased ? 0xff000000u : kGrey);
        // The document's data are plotted again either way.
        QVERIFY(CountColour(m.map->Canvas().Image(), kDrawingColour) > 0);
        QCOMPARE(m.f.prompts.shown.size(), answers.size() + (answers == QList{Prompts::Answer::Yes} ? 1 : 0));
        if (!answers.isEmpty())
            QCOMPARE(m.f.prompts.shown.first().text, PromptTexts::kSaveQuestion);
    }

    // Before the map window was ever opened the Draw menu is enabled: the erase-all asks
    // and clears the work picture all the same, and the map opens on what is left.
    void eraseAllBeforeTheMapWasOpened_data()
    {
        eraseAll_data();
        QTest::newRow("save, then erase") << false << QList<Prompts::Answer>{Prompts::Answer::Yes} << true;
    }

    void eraseAllBeforeTheMapWasOpened()
    {
        QFETCH(bool, closed);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(bool, erased);
        MapWindowFixture m(true, false);
        m.f.workspace.values.DocumentClosed = closed;
        // The work picture holds a drawing, as an opened document leaves it.
        QImage drawn = m.StoredPicture();
        RasterCanvas drawing(drawn);
        drawing.FillBox(200, 98, 240, 102, kGrey);
        QVERIFY(drawing.Image().save(m.f.workspace.folders.WorkPicturePath(), "BMP"));
        const QString path = m.f.workspace.folders.DocumentFolder() + u"/saved.nbf"_s;
        QDir().mkpath(m.f.workspace.folders.DocumentFolder());
        const bool saving = answers == QList{Prompts::Answer::Yes} && erased;
        m.f.prompts.answers = answers;
        m.f.prompts.fileNames = {saving ? path : QString()};

        m.Choose("AllEraser");
        QCOMPARE(m.f.prompts.shown.size(), answers.size() + (answers == QList{Prompts::Answer::Yes} ? 1 : 0));
        if (!answers.isEmpty())
            QCOMPARE(m.f.prompts.shown.first().text, PromptTexts::kSaveQuestion);
        QCOMPARE(CountColour(m.StoredPicture(), kGrey), erased ? 0 : CountColour(drawing.Image(), kGrey));
        QVERIFY(m.main.MdiArea()->subWindowList().isEmpty());
        if (saving) {
            // The drawing went with the document before it was erased.
            const QImage companion(m.f.workspace.folders.DocumentFolder() + u"/saved.BMP"_s, "BMP");
            QCOMPARE(companion.pixel(RasterCanvas::ToPixel(220, 100)), kGrey);
        }

        m.Open();
        QCOMPARE(m.Pixel(220, 100), erased ? 0xff000000u : kGrey);
    }

    void eraseAllAfterSaving()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        m.Stroke({{200, 100}, {240, 100}});
        const QString path = m.f.workspace.folders.DocumentFolder() + u"/saved.nbf"_s;
        QDir().mkpath(m.f.workspace.folders.DocumentFolder());
        m.f.prompts.answers = {Prompts::Answer::Yes};
        m.f.prompts.fileNames = {path};
        m.Choose("AllEraser");
        QCOMPARE(m.f.workspace.values.DocumentPath, path);
        const QImage companion(m.f.workspace.folders.DocumentFolder() + u"/saved.BMP"_s, "BMP");
        QCOMPARE(companion.pixel(RasterCanvas::ToPixel(220, 100)), kGrey);
        QCOMPARE(m.Pixel(220, 100), 0xff000000u);
    }

    void valuePadStampsInTheToolsColour()
    {
        MapWindowFixture m;
        m.Choose("Saisen");
        RasterCanvas expected(m.map->Canvas().Image());
        expected.FillBox(100, 50, 116, 54, 0xff000000u);
        QRect pad;
        AnswerPad({1, 0, 1, 2, 12}, &pad);
        QTest::mouseClick(m.View(), Qt::RightButton, Qt::NoModifier, m.At(100, 50));
        // Four cells side by side, each a black square under a light grey figure.
        for (int i = 0; i < 4; ++i) {
            const QRect cell(RasterCanvas::ToPixel(100.0f + 4.0f * float(i), 50),
                             RasterCanvas::ToPixel(103.9f + 4.0f * float(i), 53.9f));
            QVERIFY(CountColour(m.map->Canvas().Image(), kGrey, cell) > 5);
            QCOMPARE(CountColour(m.map->Canvas().Image(), kGrey, cell) +
                         CountColour(m.map->Canvas().Image(), 0xff000000u, cell),
                     cell.width() * cell.height());
        }
        // The stamp is stored with the hand drawing.
        QVERIFY(CountColour(m.StoredPicture(), kGrey) > 20);
        // A click in the upper part of the map opens the pad low.
        const int low = m.View()->mapToGlobal(QPoint(0, 0)).y() + 5800 / 15;
        QVERIFY2(qAbs(pad.top() - low) <= 2, qPrintable(u"pad top %1, expected %2"_s.arg(pad.top()).arg(low)));

        AnswerPad({13, 1, 10, 5, 12}, &pad);
        QTest::mouseClick(m.View(), Qt::RightButton, Qt::NoModifier, m.At(100, 150));
        QVERIFY(qAbs(pad.top() - m.View()->mapToGlobal(QPoint(0, 0)).y()) <= 2);
        const QRect minusCell(RasterCanvas::ToPixel(100, 150), RasterCanvas::ToPixel(103.9f, 153.9f));
        QVERIFY(CountColour(m.map->Canvas().Image(), kGrey, minusCell) > 0);
    }

    void valuePadStampsNothing_data()
    {
        QTest::addColumn<qint16>("tool");
        QTest::addColumn<QList<int>>("buttons");
        QTest::newRow("no tool chosen") << qint16(0) << QList<int>{1, 2, 12};
        QTest::newRow("cleared with AC") << qint16(7) << QList<int>{1, 2, 11, 12};
        QTest::newRow("closed without CR") << qint16(7) << QList<int>{1, 2, -1};
    }

    void valuePadStampsNothing()
    {
        QFETCH(qint16, tool);
        QFETCH(QList<int>, buttons);
        MapWindowFixture m;
        m.f.workspace.values.CurrentTool = tool;
        const QImage before = m.map->Canvas().Image().copy();
        AnswerPad(buttons);
        QTest::mouseClick(m.View(), Qt::RightButton, Qt::NoModifier, m.At(100, 50));
        QCOMPARE(m.map->Canvas().Image(), before);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestMapPicture)
#include "test_map_picture.moc"
