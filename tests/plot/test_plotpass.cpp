/*
 * Runs the plot pass over documents with one or a few fields set and compares the canvas trace, op
 * by op, with positions worked out from the fixture's station points. Each test builds a document,
 * runs it in draw mode (1) or erase mode (0), and checks the status, the ops and any text the pass
 * writes back, such as a short pressure completed to two digits. Helpers such as Placed, Glyph,
 * Text and Ring build the expected op lines, so a changed glyph offset shows up as a missing
 * sequence. Two tests use the installed data files instead of the fixture, and one compares raster
 * images to show that a very long text stops painting at the canvas edge.
 */
#include "plot/Glyphs.h"
#include "plot/PlotWeatherMap.h"
#include "plot/RasterCanvas.h"
#include "plot/RecordingCanvas.h"
#include "plot/StationPositions.h"
#include "support/PlotFixture.h"
#include "support/PlotTrace.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <QRegularExpression>

#include <cmath>

// The plot pass on the recording canvas: station models, ships and Mt. Fuji, over
// small data files whose station positions are easy to reckon with (PlotFixture).

class TestPlotPass : public QObject, private PlotFixtureFolder
{
    Q_OBJECT

private slots:
    // Every position below is worked out from the fixture data, so an invalid fixture stops the
    // run first.
    void initTestCase() { QVERIFY(FixtureValid()); }

    // The three rows cover a default-constructed document, one with every field cleared to empty
    // text, and the erase mode.
    void emptyDocumentShowsRingsOnly_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("draw, unset fields") << qint16(1) << false;
        QTest::newRow("draw, empty texts") << qint16(1) << true;
        QTest::newRow("erase") << qint16(0) << true;
    }
    void emptyDocumentShowsRingsOnly()
    {
        QFETCH(qint16, mode);
        QFETCH(bool, cleared);
        // A default-constructed document has unset fields, and ClearFields turns them into empty
        // texts; both must plot identically.
        WeatherDocument doc;
        if (cleared)
            doc.ClearFields();
        const WeatherDocument before = doc;
        const TracedPass pass = Run(doc, mode);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        QVERIFY(pass.result.problems.isEmpty());
        // With no data, the trace is the 40 station rings followed by Mt. Fuji's box and ring, and
        // it is the same in erase mode.
        const QStringList expected = FixtureRings() + FixtureFuji();
        QCOMPARE(FixtureRings().size(), 40);
        QCOMPARE(pass.ops, expected);
        // Nothing is set, so nothing is completed or written back.
        QVERIFY(doc == before);
    }

    void emptyDocumentOnInstalledData()
    {
        WeatherDocument doc = EmptyDocument();
        const PlotFiles installed = InstalledDataFiles();
        const TracedPass pass = TracePass(doc, installed, 1);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        // 42 ops in total: 41 circles, which are 40 station rings plus Mt. Fuji's, and Mt. Fuji's
        // box at index 40.
        QCOMPARE(pass.ops.size(), 42);
        QCOMPARE(pass.ops.filter(QRegularExpression(QStringLiteral("^circle \\S+ \\S+ 2.000 1.000 008080$"))).size(),
                 41);
        QCOMPARE(pass.ops.at(40), QStringLiteral("box 307.683 173.924 400.000 300.000 000000"));
        // Mt. Fuji's ring lies inside its box.
        const QStringList fuji = pass.ops.at(41).split(u' ');
        // The ring's centre lies to the right of and below the box's first corner.
        QVERIFY(fuji.at(1).toDouble() > 307.683 && fuji.at(2).toDouble() > 173.924);
    }

    void stationPressure_data()
    {
        QTest::addColumn<int>("where"); // 0 main station row 0, 1 auxiliary row 3, 2 ship at 140E 35N
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("stored"); // the field after the pass
        QTest::addColumn<QString>("glyphs"); // "c:dx ..." in drawing order
        QTest::addColumn<float>("dy");
        // Digits run right to left from the point: "3:-5 1:-8" puts the units at x - 5 and the
        // tens at x - 8. From 1000 up only the last two digits are drawn; 998 gets all three, at
        // -5, -8 and -11. A north or east wind puts the figures 3 below the point; a south wind or
        // no direction puts them 5 above.
        QTest::newRow("1013 north wind: last two digits below") << 0 << "1013"
                                                                << "  北"
                                                                << "1013"
                                                                << "3:-5 1:-8" << 3.0f;
        QTest::newRow("1013 south wind: above") << 0 << "1013"
                                                << "  南"
                                                << "1013"
                                                << "3:-5 1:-8" << -5.0f;
        QTest::newRow("1013 east wind: still the north half") << 0 << "1013"
                                                              << "  東"
                                                              << "1013"
                                                              << "3:-5 1:-8" << 3.0f;
        QTest::newRow("1013 no direction: above") << 0 << "1013"
                                                  << ""
                                                  << "1013"
                                                  << "3:-5 1:-8" << -5.0f;
        QTest::newRow("998 all three") << 0 << "998"
                                       << "  北"
                                       << "998"
                                       << "8:-5 9:-8 9:-11" << 3.0f;
        QTest::newRow("42") << 0 << "42"
                            << "  北"
                            << "42"
                            << "2:-5 4:-8" << 3.0f;
        // A single digit is written back with a leading zero and drawn as two digits, the zero at
        // x - 8.
        QTest::newRow("5 becomes 05") << 0 << "5"
                                      << "  北"
                                      << "05"
                                      << "5:-5 0:-8" << 3.0f;
        QTest::newRow("0 becomes 00") << 0 << "0"
                                      << "  北"
                                      << "00"
                                      << "0:-5 0:-8" << 3.0f;
        QTest::newRow("aux 7 becomes 07") << 1 << "7"
                                          << "  南"
                                          << "07"
                                          << "7:-5 0:-8" << -5.0f;
        QTest::newRow("ship 5 becomes 05") << 2 << "5"
                                           << "  北"
                                           << "05"
                                           << "5:-5 0:-8" << 3.0f;
        QTest::newRow("ship 1008") << 2 << "1008"
                                   << "  南"
                                   << "1008"
                                   << "8:-5 0:-8" << -5.0f;
    }
    void stationPressure()
    {
        QFETCH(int, where);
        QFETCH(QString, pressure);
        QFETCH(QString, direction);
        QFETCH(QString, stored);
        QFETCH(QString, glyphs);
        QFETCH(float, dy);

        WeatherDocument doc = EmptyDocument();
        ObservationPoint p{};
        DocText *field = nullptr;
        if (where == 0) {
            doc.stations[0].fields[StMainDirection] = direction;
            doc.stations[0].fields[StMainPressure] = pressure;
            field = &doc.stations[0].fields[StMainPressure];
            p = PlotFixture::Main(0);
        } else if (where == 1) {
            doc.stations[3].fields[StAuxDirection] = direction;
            doc.stations[3].fields[StAuxPressure] = pressure;
            field = &doc.stations[3].fields[StAuxPressure];
            p = PlotFixture::Aux(3);
        } else {
            auto &s = doc.ships[0].fields;
            s[ShLatitude] = QStringLiteral("35");
            s[ShLongitude] = QStringLiteral("140");
            s[ShDirection] = direction;
            s[ShPressure] = pressure;
            field = &s[ShPressure];
            const QPointF m = Map(140.0f, 35.0f);
            p = {static_cast<float>(m.x()), static_cast<float>(m.y())};
            // On this map, 140E 35N lands at (154.000, 105.415).
            QCOMPARE(N(p.x) + u' ' + N(p.y), QStringLiteral("154.000 105.415"));
        }
        const TracedPass pass = Run(doc);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        // The pointer reads the field after the pass, showing the completion that was written
        // back.
        QCOMPARE(field->text(), stored);
        const QStringList expected = Placed(glyphs, p.x, p.y + dy, kOrange);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(Find(pass.ops, expected) >= 0, "figures not where expected");
        // The number of orange ops matches the expected glyph ops exactly, so no other figure is
        // drawn.
        QCOMPARE(CountPoints(pass.ops, kOrange), expected.size()); // nothing else in figures
    }

    void stationTemperature_data()
    {
        QTest::addColumn<bool>("auxiliary");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("glyphs");
        QTest::addColumn<float>("dy");
        // Temperature glyphs run left to right, 3 units apart from x + 2: for "-3", the minus is
        // at 2 and the 3 at 5.
        QTest::newRow("-3 north wind") << false << "-3"
                                       << "  北"
                                       << "-:2 3:5" << 3.0f;
        QTest::newRow("-3 south wind") << false << "-3"
                                       << "  南"
                                       << "-:2 3:5" << -5.0f;
        // The point takes the slot at 5 without drawing a glyph, so the "5" moves on to 8.
        QTest::newRow("9.5: the point is a blank place") << false << "9.5"
                                                         << "  北"
                                                         << "9:2 5:8" << 3.0f;
        // A direction text that is not a compass point puts the figures above the point.
        QTest::newRow("25 light wind: above") << false << "25"
                                              << "風弱く"
                                              << "2:2 5:5" << -5.0f;
        QTest::newRow("aux -12") << true << "-12"
                                 << "  北"
                                 << "-:2 1:5 2:8" << 3.0f;
        // An empty temperature draws nothing, so the expected list and the orange count are both
        // empty.
        QTest::newRow("empty: nothing") << false << ""
                                        << "  北"
                                        << "" << 3.0f;
    }
    void stationTemperature()
    {
        QFETCH(bool, auxiliary);
        QFETCH(QString, temperature);
        QFETCH(QString, direction);
        QFETCH(QString, glyphs);
        QFETCH(float, dy);
        WeatherDocument doc = EmptyDocument();
        auto &f = doc.stations[1].fields;
        f[auxiliary ? StAuxDirection : StMainDirection] = direction;
        f[auxiliary ? StAuxTemperature : StMainTemperature] = temperature;
        // An empty auxiliary half is not plotted at all; give it a weather to show.
        if (auxiliary)
            f[StAuxWeather] = QStringLiteral("    晴");
        const ObservationPoint p = auxiliary ? PlotFixture::Aux(1) : PlotFixture::Main(1);
        const TracedPass pass = Run(doc);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        const QStringList expected = Placed(glyphs, p.x, p.y + dy, kOrange);
        QVERIFY(Find(pass.ops, expected) >= 0);
        const QStringList symbol =
            auxiliary ? Glyph(Font::Weather, f[StAuxWeather], p.x - 2.21f, p.y - 2.05f, kOrange) : QStringList();
        QCOMPARE(CountPoints(pass.ops, kOrange), expected.size() + symbol.size());
    }

    void boundaryValuesAreAccepted()
    {
        WeatherDocument doc = EmptyDocument();
        auto &m = doc.stations[0].fields;
        // Upper limits for the main half: force 12, pressure 9999, temperature 99. The auxiliary
        // half below tests pressure 0 and temperature -99.
        m[StMainForce] = QStringLiteral("12");
        m[StMainPressure] = QStringLiteral("9999");
        m[StMainTemperature] = QStringLiteral("99");
        // Refers to the same row's fields, so the auxiliary limits sit on row 1 next to the main
        // ones.
        auto &a = doc.stations[0].fields;
        a[StAuxForce] = QStringLiteral("12");
        a[StAuxPressure] = QStringLiteral("0");
        a[StAuxTemperature] = QStringLiteral("-99");
        doc.stations[1].fields[StMainForce] = QStringLiteral("0");
        doc.stations[1].fields[StMainTemperature] = QStringLiteral("12.4.5"); // only the leading 12.4 counts
        // The four ships cover (latitude, longitude) = (0, 180), (90, 180), (0, -180) and (90,
        // -180).
        for (int i = 0; i < 4; ++i) {
            auto &s = doc.ships[static_cast<std::size_t>(i)].fields;
            s[ShLatitude] = i % 2 ? QStringLiteral("90") : QStringLiteral("0");
            s[ShLongitude] = i < 2 ? QStringLiteral("180") : QStringLiteral("-180");
            s[ShForce] = QStringLiteral("12");
            s[ShPressure] = QStringLiteral("9999");
        }
        // Row 55's pressure field holds Mt. Fuji's wind speed; 9999 is still accepted there.
        doc.stations[54].fields[StMainPressure] = QStringLiteral("9999");
        doc.stations[54].fields[StMainForce] = QStringLiteral("12");
        doc.stations[54].fields[StMainTemperature] = QStringLiteral("-99");
        // Systems and points are placed at the extreme corners of the latitude and longitude
        // ranges.
        SetSystem(doc, 0, "90", "-180", "9999", "", "", "");
        SetSystem(doc, 1, "0", "180", "0", "", "", "");
        SetPoint(doc, SeriesRainArea, 0, "90", "180");
        SetPoint(doc, SeriesIsobar, 0, "0", "-180");
        const TracedPass pass = Run(doc);
        // When nothing stops the pass, its message is empty.
        QCOMPARE(pass.result.Message(), QString());
        QCOMPARE(pass.result.status, PlotResult::Completed);
        QVERIFY(pass.ops.contains(FixtureFuji().first()));
    }

    // A wind force is rounded half to even before its range check.
    void windForceRounding_data()
    {
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("accepted");
        // 12.5 rounds to the even 12 and is accepted; -0.5 rounds to 0; 12.6 rounds to 13 and is
        // out of range.
        QTest::newRow("12.5 rounds to 12") << "12.5" << true;
        QTest::newRow("12.6 rounds to 13") << "12.6" << false;
        QTest::newRow("-0.5 rounds to 0") << "-0.5" << true;
        QTest::newRow("-0.6 rounds to -1") << "-0.6" << false;
        // 1 followed by 45 zeros is far outside any 16-bit or float range, and the pass must still
        // stop on it.
        QTest::newRow("far beyond 16 bits") << "1" + QString(45, u'0') << false;
    }
    void windForceRounding()
    {
        QFETCH(QString, force);
        QFETCH(bool, accepted);
        // The same rule applies to the main and the auxiliary force of row 1, then to a ship's
        // force.
        for (const int field : {int(StMainForce), int(StAuxForce)}) {
            WeatherDocument doc = EmptyDocument();
            doc.stations[0].fields[static_cast<std::size_t>(field)] = force;
            const TracedPass pass = Run(doc);
            QCOMPARE(pass.result.status, accepted ? PlotResult::Completed : PlotResult::Stopped);
        }
        WeatherDocument doc = EmptyDocument();
        // The ship needs both coordinates before its force is checked.
        doc.ships[0].fields[ShLatitude] = QStringLiteral("35");
        doc.ships[0].fields[ShLongitude] = QStringLiteral("140");
        doc.ships[0].fields[ShForce] = force;
        QCOMPARE(Run(doc).result.status, accepted ? PlotResult::Completed : PlotResult::Stopped);
    }

    // Numbers beyond the float range are clamped, not converted: still out of range.
    void numbersBeyondFloatRangeStop_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("pressure") << int(StMainPressure);
        QTest::newRow("temperature") << int(StMainTemperature);
    }
    void numbersBeyondFloatRangeStop()
    {
        QFETCH(int, field);
        for (const QString &sign : {QString(), QStringLiteral("-")}) {
            WeatherDocument doc = EmptyDocument();
            // Plus or minus 1e45 is beyond the float maximum of about 3.4e38.
            doc.stations[0].fields[static_cast<std::size_t>(field)] = sign + "1" + QString(45, u'0');
            QCOMPARE(Run(doc).result.status, PlotResult::Stopped);
        }
        WeatherDocument doc = EmptyDocument();
        // A system latitude of 1e45 stops the pass as well.
        SetSystem(doc, 0, "1" + QString(45, u'0'), "140", "", "", "", "");
        QCOMPARE(Run(doc).result.status, PlotResult::Stopped);
        doc = EmptyDocument();
        // -1e400 is beyond even the double range.
        SetPoint(doc, SeriesRainArea, 0, "30", "-1" + QString(400, u'0'));
        QCOMPARE(Run(doc).result.status, PlotResult::Stopped);
    }

    // A valid number text of a million digits draws only the glyphs that land on
    // a canvas; the pixels are those of its first few hundred characters.
    void longNumberTextStopsAtTheCanvasEdge()
    {
        // The value is 1, well within range; only the length of the text is extreme.
        const QString longText = QStringLiteral("1.") + QString(1000000, u'0');
        WeatherDocument doc = EmptyDocument();
        doc.stations[0].fields[StMainTemperature] = longText;
        const TracedPass pass = Run(doc);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        // Staying under 20000 ops shows the pass does not draw a glyph for each of the million
        // characters.
        QVERIFY2(pass.ops.size() < 20000, qPrintable(QString::number(pass.ops.size())));

        RasterCanvas whole(QSize(2939, 2461)); // the largest canvas, 1280 x 1024 units
        RasterCanvas cut(QSize(2939, 2461));
        GlyphBuffer glyph;
        // The same glyph buffer serves both calls; the images match only if characters after the
        // 500th add no pixel.
        DrawText(whole, longText, 150.0f, 10.0f, kOrange, TextFont::Small, glyph);
        DrawText(cut, longText.left(500), 150.0f, 10.0f, kOrange, TextFont::Small, glyph);
        QCOMPARE(whole.Image(), cut.Image());
    }

    // The trace's canvas can hand each line on as it is drawn, keeping none.
    void recordingCanvasHandsLinesToItsSink()
    {
        QStringList handed;
        // The sink lambda collects each line as it is drawn; the streaming canvas keeps none of
        // them.
        RecordingCanvas streaming([&handed](const QString &line) { handed << line; });
        RecordingCanvas keeping;
        WeatherDocument doc = FullDocument();
        // Each pass writes completions into its own document, so both passes start from identical
        // copies.
        WeatherDocument again = doc;
        QCOMPARE(PlotWeatherMap(streaming, doc, FixtureFiles(), 1, kOrange).status, PlotResult::Completed);
        QCOMPARE(PlotWeatherMap(keeping, again, FixtureFiles(), 1, kOrange).status, PlotResult::Completed);
        QVERIFY(streaming.Lines().isEmpty());
        QCOMPARE(handed, keeping.Lines());
    }

    void shipsNeedBothCoordinates()
    {
        WeatherDocument doc = EmptyDocument();
        doc.ships[0].fields[ShLatitude] = QStringLiteral("91"); // not even tested without a longitude
        doc.ships[0].fields[ShPressure] = QStringLiteral("1013");
        // Longitude only, with an invalid force of 50: the ship is skipped, so the force goes
        // unchecked.
        doc.ships[1].fields[ShLongitude] = QStringLiteral("500");
        doc.ships[1].fields[ShForce] = QStringLiteral("50");
        const TracedPass pass = Run(doc);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        // Neither ship adds anything to the empty-document trace.
        QCOMPARE(pass.ops, FixtureRings() + FixtureFuji());
    }

    // Erase mode draws the same figures in black; only the rings of the main
    // stations without weather stay dark cyan, being part of the map's background.
    // Auxiliary stations and ships are erased with their rings.
    void eraseDrawsTheSameFiguresInBlack()
    {
        // Separate documents, because each pass writes its completions back.
        WeatherDocument drawDoc = FullDocument();
        WeatherDocument eraseDoc = FullDocument();
        const TracedPass draw = Run(drawDoc, 1);
        const TracedPass erase = Run(eraseDoc, 0);
        QCOMPARE(draw.result.status, PlotResult::Completed);
        QCOMPARE(erase.result.status, PlotResult::Completed);
        QVERIFY(drawDoc == eraseDoc); // both passes write the same completions
        QCOMPARE(erase.ops.size(), draw.ops.size());
        // Captures the six hex digits of the colour, optionally followed by one number, at the end
        // of an op line.
        const QRegularExpression colourAt(QStringLiteral(" ([0-9a-f]{6})( \\d+)?$"));
        int cyanRings = 0;
        for (qsizetype i = 0; i < draw.ops.size(); ++i) {
            const QString d = draw.ops.at(i);
            const QString e = erase.ops.at(i);
            const QString dc = colourAt.match(d).captured(1);
            const QString ec = colourAt.match(e).captured(1);
            // Putting the draw colour in place of the erase colour must give back the draw op
            // exactly, so the two traces differ only in colour.
            QCOMPARE(QString(e).replace(colourAt.match(e).capturedStart(1), 6, dc), d);
            if (ec == QLatin1String("008080")) {
                QCOMPARE(dc, QStringLiteral("008080"));
                QVERIFY2(e.startsWith(QLatin1String("circle ")) && e.contains(QLatin1String(" 2.000 1.000 ")),
                         qPrintable(e));
                const QStringList f = e.split(u' ');
                // In the fixture, the main stations' rings sit at x 154 with y at most 116; Mt.
                // Fuji's ring sits at (330, 200).
                const bool mainStation = f.at(1) == QLatin1String("154.000") && f.at(2).toDouble() <= 116.0;
                const bool fuji = f.at(1) == QLatin1String("330.000") && f.at(2) == QLatin1String("200.000");
                QVERIFY2(mainStation || fuji, qPrintable(e));
                ++cyanRings;
            } else {
                // Every other erased op is black.
                QCOMPARE(ec, QStringLiteral("000000"));
            }
        }
        QVERIFY(cyanRings > 0);
        // The fixed colours of the layers all occur in draw mode.
        for (const char *c : {"ff8000", "000080", "800000", "800080", "ff00ff", "008000", "808000", "ff0000", "ffffff"})
            QVERIFY2(!draw.ops.filter(QLatin1String(c)).isEmpty(), c);
    }

    void stationWeatherAndRings()
    {
        WeatherDocument doc = EmptyDocument();
        // A main station with weather, an auxiliary station with weather, and an auxiliary station
        // with only a force of 0.
        doc.stations[0].fields[StMainWeather] = QStringLiteral("    雨");
        doc.stations[2].fields[StAuxWeather] = QStringLiteral("    雪");
        doc.stations[3].fields[StAuxForce] = QStringLiteral("0"); // plotted, no weather: a ring
        auto &ship = doc.ships[0].fields;
        ship[ShLatitude] = QStringLiteral("35");
        ship[ShLongitude] = QStringLiteral("140");
        const ObservationPoint m0 = PlotFixture::Main(0);
        const ObservationPoint a2 = PlotFixture::Aux(2);
        const ObservationPoint a3 = PlotFixture::Aux(3);

        for (qint16 mode : {qint16(1), qint16(0)}) {
            WeatherDocument copy = doc;
            const TracedPass pass = Run(copy, mode);
            // Data colour: orange when drawing, black when erasing.
            const QRgb data = mode ? kOrange : kBlack;
            // Main station: black circle over the ring's place, then the symbol.
            const QStringList main = QStringList{Ring(m0.x, m0.y, "000000")} +
                                     Glyph(Font::Weather, "    雨", m0.x - 2.21f, m0.y - 2.05f, data);
            // Row 0 is drawn first, so its black circle and symbol open the trace.
            QCOMPARE(pass.ops.mid(0, main.size()), main);
            // Auxiliary station with weather: the symbol only; without: a ring that is
            // plotted data like a ship's, black in erase mode.
            const QStringList aux2 = Glyph(Font::Weather, "    雪", a2.x - 2.21f, a2.y - 2.05f, data);
            QVERIFY(Find(pass.ops, aux2) > 0);
            // An auxiliary station with weather gets its symbol only, without the black circle
            // used at main stations.
            QVERIFY(!pass.ops.contains(Ring(a2.x, a2.y, "000000")));
            QVERIFY(pass.ops.contains(Ring(a3.x, a3.y, mode ? "008080" : "000000")));
            // Ship without weather: a ring that is plotted data, black in erase mode.
            QVERIFY(pass.ops.contains(Ring(154.0f, 105.415f, mode ? "008080" : "000000")));
        }
    }

    // The main fields of a row that is not plotted are never looked at.
    void unplottedMainRowIsNeverValidated()
    {
        WeatherDocument withJunk = EmptyDocument();
        WeatherDocument plain = EmptyDocument();
        // Both documents get the same auxiliary half on row 7 (index 6), with a south wind and
        // pressure 5.
        for (WeatherDocument *d : {&withJunk, &plain}) {
            auto &f = d->stations[6].fields;
            f[StAuxDirection] = QStringLiteral("  南");
            f[StAuxForce] = QStringLiteral("4");
            f[StAuxPressure] = QStringLiteral("5");
        }
        auto &junk = withJunk.stations[6].fields;
        // The main half gets values that would stop the pass if checked: an unknown direction,
        // force 99, pressure -5 and temperature 500.
        junk[StMainDirection] = QStringLiteral("なし");
        junk[StMainForce] = QStringLiteral("99");
        junk[StMainWeather] = QStringLiteral("    雨");
        junk[StMainPressure] = QStringLiteral("-5");
        junk[StMainTemperature] = QStringLiteral("500");
        const TracedPass a = Run(withJunk);
        const TracedPass b = Run(plain);
        QCOMPARE(a.result.status, PlotResult::Completed);
        // Identical traces show that the main half of this row had no effect on the pass.
        QCOMPARE(a.ops, b.ops);
        // The main pressure is left as entered, without completion.
        QCOMPARE(junk[StMainPressure].text(), QStringLiteral("-5"));
        // The auxiliary station of the row is drawn as usual, "5" becoming "05".
        QCOMPARE(junk[StAuxPressure].text(), QStringLiteral("05"));
        const ObservationPoint p = PlotFixture::Aux(6);
        // The south wind puts the auxiliary pressure figures 5 above the point.
        QVERIFY(Find(a.ops, Placed("5:-5 0:-8", p.x, p.y - 5.0f, kOrange)) >= 0);
    }

    // Every symbol but Mt. Fuji's is turned to the meridian of its place: a north
    // wind's shaft leans by -atan((x - 154) / (y + 250)) from the vertical.
    void symbolsTurnToTheirMeridian()
    {
        // The installed positions are read as well, to locate each symbol; Read returns no error
        // on success.
        const PlotFiles installed = InstalledDataFiles();
        StationPositionTable positions;
        QVERIFY(!StationPositionTable::Read(installed.stationPositions, positions));
        WeatherDocument doc = EmptyDocument();
        doc.stations[1].fields[StMainDirection] = QStringLiteral("  北");
        doc.stations[1].fields[StMainForce] = QStringLiteral("1");
        doc.stations[2].fields[StAuxDirection] = QStringLiteral("  北");
        doc.stations[2].fields[StAuxForce] = QStringLiteral("1");
        // A ship at 165E 30N, well off the x = 154 meridian, so its lean is clearly not zero.
        doc.ships[0].fields[ShLatitude] = QStringLiteral("30");
        doc.ships[0].fields[ShLongitude] = QStringLiteral("165");
        doc.ships[0].fields[ShDirection] = QStringLiteral("  北");
        doc.ships[0].fields[ShForce] = QStringLiteral("1");
        // Mt. Fuji's symbol is the one expected to stay upright.
        doc.stations[54].fields[StMainDirection] = QStringLiteral("  北");
        doc.stations[54].fields[StMainForce] = QStringLiteral("1");
        const TracedPass pass = TracePass(doc, installed, 1);
        QCOMPARE(pass.result.status, PlotResult::Completed);

        const QPointF ship = Map(165.0f, 30.0f);
        const QList<QPointF> points = {QPointF(positions.main[1].x, positions.main[1].y),
                                       QPointF(positions.auxiliary[2].x, positions.auxiliary[2].y), ship,
                                       QPointF(positions.main[54].x, positions.main[54].y)};
        for (qsizetype k = 0; k < points.size(); ++k) {
            const QPointF p = points[k];
            // The shaft of force 1 is the first line drawn 2.2 units out from the station.
            QStringList shafts;
            // A shaft is an orange line whose start lies within 2.25 units of the point; the first
            // such line is taken.
            for (const QString &op : pass.ops) {
                const QStringList f = op.split(u' ');
                if (f.at(0) == QLatin1String("line") && f.at(5) == QLatin1String("ff8000") &&
                    std::hypot(f.at(1).toDouble() - p.x(), f.at(2).toDouble() - p.y()) < 2.25)
                    shafts << op;
            }
            QVERIFY2(!shafts.isEmpty(), qPrintable(QString::number(k)));
            const QStringList f = shafts.first().split(u' ');
            const double dx = f.at(3).toDouble() - f.at(1).toDouble();
            const double dy = f.at(4).toDouble() - f.at(2).toDouble();
            // A negative angle is brought into range by adding the map's full turn of 6.3.
            double angle = k == 3 ? 0.0 : -std::atan((p.x() - 154.0) / (p.y() + 250.0));
            if (angle < 0.0)
                angle += 6.3;
            const double lean = std::tan(angle);
            // dx / -dy is the tangent of the shaft's lean from the upward vertical, so it must
            // match tan of the expected angle.
            QVERIFY2(std::abs(dx / -dy - lean) < 0.01, qPrintable(QStringLiteral("%1: %2").arg(k).arg(dx / -dy)));
            QVERIFY(k == 3 || std::abs(lean) > 0.02); // a real lean, not the vertical
        }
    }

    void mountFujiWindSpeed_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<float>("dy");
        // The speed goes 9 below the point for a north or east wind, and 14 above for a south wind
        // or no direction.
        QTest::newRow("north wind: below") << "  北" << 9.0f;
        QTest::newRow("east wind: below") << "  東" << 9.0f;
        QTest::newRow("south wind: above") << "  南" << -14.0f;
        QTest::newRow("no direction: above") << "" << -14.0f;
    }
    void mountFujiWindSpeed()
    {
        QFETCH(QString, direction);
        QFETCH(float, dy);
        WeatherDocument doc = EmptyDocument();
        auto &f = doc.stations[54].fields;
        f[StMainDirection] = direction;
        // On Mt. Fuji's row the pressure field carries the wind speed, drawn as "15m/s".
        f[StMainPressure] = QStringLiteral("15");
        f[StMainTemperature] = QStringLiteral("-8");
        const TracedPass pass = Run(doc);
        QCOMPARE(pass.result.status, PlotResult::Completed);
        QCOMPARE(f[StMainPressure].text(), QStringLiteral("15")); // a speed is no pressure: no completion
        const float x = 330.0f;
        const float y = 200.0f;
        const qsizetype box = pass.ops.indexOf(FixtureFuji().first());
        // As in an empty document, the box is at index 40 and the ring at 41, so the speed comes
        // after them.
        QCOMPARE(box, 40);
        QCOMPARE(pass.ops.at(41), Ring(x, y, "008080"));
        // The speed text starts 12 units left of the point, in the large font.
        const QStringList speed = Text(Font::Large, "15m/s", x - 12.0f, y + dy, kOrange);
        const qsizetype at = Find(pass.ops, speed);
        QVERIFY(at > 41);
        // The temperature follows, placed as at every station.
        const float side = dy > 0 ? 0.0f : 8.0f;
        // North wind: speed at y 209, temperature at 203. South wind: speed at 186, temperature at
        // 195.
        QCOMPARE(pass.ops.mid(at + speed.size()), Placed("-:2 8:5", x, y + 3.0f - side, kOrange));
    }
};

QTEST_GUILESS_MAIN(TestPlotPass)
#include "test_plotpass.moc"
