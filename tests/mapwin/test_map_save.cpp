// File > Save and Save As from the map window: the drawing reaches the companion picture
// without the plotted layer, and the map is in front again, refreshed, with the drawing.
#include "MapWindowFixture.h"

#include "document/DocumentFile.h"

using namespace Qt::StringLiterals;

class TestMapSave : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { AppTestFixture::UseSettingsFolder(m_settingsDir.path()); }

    void saveFromTheMap_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save") << u"mnuFileSave"_s;
        QTest::newRow("Save As") << u"mnuFileSaveAs"_s;
    }
    void saveFromTheMap()
    {
        QFETCH(QString, item);
        MapWindowFixture s;
        s.f.workspace.document.stations[0].fields[0] = u"北"_s; // something plotted in orange
        s.LeaveMap();
        s.EnterMap();
        QVERIFY(CountColour(s.map->Canvas().Image(), kDrawingColour) > 0);
        s.Choose("Ondan");
        s.Stroke({{150, 100}, {170, 100}});
        const int red = CountColour(s.map->Canvas().Image(), qRgb(128, 0, 0));
        QVERIFY(red > 0);

        const QString path = s.f.dir.path() + u"/fromMap.nbf"_s;
        s.f.workspace.values.DocumentPath = path;
        s.f.prompts.fileNames = {path};
        s.main.MenuAction(item)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());

        // The erase pass takes the plotted shapes out, with what was drawn across them.
        const QImage companion(FormPicturePath(path), "BMP");
        const int saved = CountColour(companion, qRgb(128, 0, 0));
        QVERIFY(saved > red / 2 && saved <= red);
        QCOMPARE(CountColour(companion, kDrawingColour), 0);
        QCOMPARE(s.f.workspace.values.ActiveWindowCode, u"6"_s);
        QCOMPARE(s.main.MdiArea()->activeSubWindow()->widget(), s.map);
        QCOMPARE(CountColour(s.map->Canvas().Image(), qRgb(128, 0, 0)), saved);
        QVERIFY(CountColour(s.map->Canvas().Image(), kDrawingColour) > 0);
        s.f.prompts.answers = {Prompts::Answer::No};
        s.main.close();
    }

    // The map window stays open behind another window while the document changes (a sheet
    // stores its typing as it is left). Saving takes off the plotted layer the map shows,
    // not the one the changed document would draw: nothing plotted reaches the picture, the
    // hand drawing where the new data will go stays, and the map still shows the plotted
    // data afterwards.
    void saveBehindTheMapAfterTheDocumentChanged_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save") << u"mnuFileSave"_s;
        QTest::newRow("Save As") << u"mnuFileSaveAs"_s;
    }
    void saveBehindTheMapAfterTheDocumentChanged()
    {
        QFETCH(QString, item);
        MapWindowFixture s;
        WeatherDocument &doc = s.f.workspace.document;
        doc.stations[0].fields[0] = u"  北"_s;
        doc.stations[0].fields[1] = u"5"_s;
        s.LeaveMap();
        s.EnterMap();
        s.Choose("Ondan");
        s.Stroke({{150, 16}, {158, 16}}); // across where a south wind's arrow will be
        s.LeaveMap();
        const int drawn = CountColour(s.StoredPicture(), qRgb(128, 0, 0));
        QVERIFY(drawn > 0);
        QVERIFY(!s.map->IsActiveMap());
        const int plotted = CountColour(s.map->Canvas().Image(), kDrawingColour);
        QVERIFY(plotted > 0);
        doc.stations[0].fields[0] = u"  南"_s; // the arrow turns round

        const QString path = s.f.dir.path() + u"/behind.nbf"_s;
        s.f.workspace.values.DocumentPath = path;
        s.f.prompts.fileNames = {path};
        s.main.MenuAction(item)->trigger();
        QVERIFY(s.f.prompts.unexpected.isEmpty());
        const QImage companion(FormPicturePath(path), "BMP");
        QVERIFY(!companion.isNull());
        QCOMPARE(CountColour(companion, kDrawingColour), 0);
        QCOMPARE(CountColour(companion, qRgb(128, 0, 0)), drawn);
        QCOMPARE(CountColour(QImage(s.f.workspace.folders.WorkPicturePath(), "BMP"), kDrawingColour), 0);
        QVERIFY(CountColour(s.map->Canvas().Image(), kDrawingColour) > 0);
        s.f.prompts.answers = {Prompts::Answer::No};
        s.main.close();
    }
};

QTEST_MAIN(TestMapSave)
#include "test_map_save.moc"
