/*
 * Checks what the pressure analysis rests on. It covers the polar stereographic plane and its
 * inverse, the map's own projection and inverse, the station position tables, the reading of
 * pressure texts, and the gathering of a document's values into an ObservationSet. Plane points
 * are compared against reference numbers worked from the projection formula, and each is sent back
 * through FromPlane to show the round trip. CollectObservations is driven first with a hand-built
 * document, where each value is chosen to hit one rule. It is then run on the winter example,
 * where only totals and a few picks are checked.
 */
#include "analysis/InverseProjection.h"
#include "analysis/Observations.h"
#include "analysis/PolarStereographic.h"
#include "analysis/StationLocations.h"
#include "document/DocumentFile.h"
#include "document/WeatherDocument.h"
#include "plot/Projection.h"
#include "support/TestFiles.h"

#include <QTest>
#include <cmath>

// The analysis plane, the station places and what the analysis takes from a document.
class TestObservations : public QObject
{
    Q_OBJECT

    static WeatherDocument Empty()
    {
        WeatherDocument doc;
        // Starts from a document with every field cleared, so the collect test sees only the
        // values it writes itself.
        doc.ClearFields();
        return doc;
    }

private slots:
    void planeReference_data()
    {
        // Each row gives a latitude and longitude in degrees and the expected plane x and y in km;
        // the pole is the origin and the central meridian 140°E runs along negative y.
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // ρ = 6371·(1 + sin 60°)·tan(45° − φ/2)
        QTest::newRow("pole") << 90.0 << 140.0 << 0.0 << 0.0;
        // Worked value: tan(15°) = 0.26795, and 6371 × 1.866025 × 0.26795 = 3185.50; at the
        // equator tan(45°) = 1 gives 6371 × 1.866025 = 11888.45.
        QTest::newRow("60N on the central meridian") << 60.0 << 140.0 << 0.0 << -3185.50;
        QTest::newRow("equator 140E") << 0.0 << 140.0 << 0.0 << -11888.45;
        // Off the central meridian the radius is turned by the longitude difference: at 35°N, ρ =
        // 11888.45 × tan(27.5°) = 6188.8, and 10° east gives x = ρ·sin 10° = 1074.66, y = −ρ·cos
        // 10° = −6094.71; 10° west only flips the sign of x.
        QTest::newRow("35N 150E") << 35.0 << 150.0 << 1074.66 << -6094.71;
        QTest::newRow("35N 130E") << 35.0 << 130.0 << -1074.66 << -6094.71;
        // 170°W is 190°E, 50° east of the central meridian: ρ = 11888.45 × tan(25°) = 5543.7, x =
        // ρ·sin 50° = 4246.70, y = −ρ·cos 50° = −3563.41.
        QTest::newRow("40N 170W") << 40.0 << -170.0 << 4246.70 << -3563.41;
    }
    void planeReference()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, x);
        QFETCH(double, y);
        const PlanePoint p = ToPlane(lat, lon);
        // The 0.006 km tolerance covers the rounding of the reference values to two decimals; on
        // failure the message shows the computed point.
        QVERIFY2(std::abs(p.x - x) < 0.006 && std::abs(p.y - y) < 0.006,
                 qPrintable(QString::asprintf("%.3f %.3f", p.x, p.y)));
        double backLat = 0.0;
        double backLon = 0.0;
        FromPlane(p, backLat, backLon);
        QVERIFY(std::abs(backLat - lat) < 1e-9);
        // At the pole every longitude maps to the origin, so only the latitude can come back
        // there; the longitude is checked for every other row.
        if (lat < 90.0)
            QVERIFY(std::abs(backLon - lon) < 1e-9);
    }

    void planeIsTrueAt60North()
    {
        // One hundredth of a degree of latitude is 1.111949 km on the sphere; the plane
        // keeps it at 60°N and stretches it towards the equator.
        const double arc = kEarthRadiusKm * 0.01 * M_PI / 180.0;
        // The scale is (1 + sin 60°)/(1 + sin φ): 1 at 60°N and 1.866025/1.342020 = 1.3905 at
        // 20°N. Each step spans 0.01° centred on the latitude, so chord divided by arc gives that
        // scale.
        for (const auto &[lat, scale] :
             {std::pair{60.0, 1.0}, std::pair{20.0, 1.866025 / (1 + std::sin(20 * M_PI / 180))}}) {
            const PlanePoint a = ToPlane(lat - 0.005, 140.0);
            const PlanePoint b = ToPlane(lat + 0.005, 140.0);
            QVERIFY(std::abs(std::hypot(b.x - a.x, b.y - a.y) / arc - scale) < 1e-6);
        }
        // North and east at a point off the central meridian follow its meridian.
        const PlanePoint p = ToPlane(35.0, 160.0);
        const PlanePoint north = NorthAt(p);
        const PlanePoint q = ToPlane(35.1, 160.0);
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        // Meridians are straight rays from the pole on this plane, so the chord towards 35.1°N
        // lies exactly along the meridian and NorthAt must match its unit direction to 1e-6.
        QVERIFY(std::abs(north.x - (q.x - p.x) / len) < 1e-6 && std::abs(north.y - (q.y - p.y) / len) < 1e-6);
        const PlanePoint east = EastAt(p);
        const PlanePoint r = ToPlane(35.0, 160.1);
        // Parallels are circles, so the 0.1° chord eastwards bends slightly off the east
        // direction; a projection above 0.999 of the chord length allows an angle of about 2.6°.
        QVERIFY((r.x - p.x) * east.x + (r.y - p.y) * east.y > 0.999 * std::hypot(r.x - p.x, r.y - p.y));
    }

    void mapInverse_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // The rows spread over the map, including one across the date line and one at 60°N far
        // from 140°E.
        QTest::newRow("140E 35N") << 35.0 << 140.0;
        QTest::newRow("130E 30N") << 30.0 << 130.0;
        QTest::newRow("150E 45N") << 45.0 << 150.0;
        QTest::newRow("170W 40N") << 40.0 << -170.0;
        QTest::newRow("100E 20N") << 20.0 << 100.0;
        QTest::newRow("122E 60N") << 60.0 << 122.0;
    }
    void mapInverse()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        // LatLonToMap takes longitude in x and latitude in y as floats and turns them into map
        // coordinates in place; the 2e-3° tolerance below leaves room for that float round trip.
        float x = float(lon);
        float y = float(lat);
        LatLonToMap(x, y);
        double backLat = 0.0;
        double backLon = 0.0;
        // MapToLatLon reports through its result whether it found a place; here it must succeed
        // for every row.
        QVERIFY(MapToLatLon(x, y, backLat, backLon));
        QVERIFY2(std::abs(backLat - lat) < 2e-3 && std::abs(backLon - lon) < 2e-3,
                 qPrintable(QString::asprintf("%.5f %.5f", backLat, backLon)));
    }

    void stationTable()
    {
        // Every row of both sections has its place, from the table the positions were made from.
        for (int row = 0; row < kEntries; ++row) {
            QVERIFY(MainStationLocation(row));
            QVERIFY(AuxiliaryStationLocation(row));
        }
        // Row 55 of the main table gives an empty result instead of a place.
        QVERIFY(!MainStationLocation(55));
        // Spot checks at the first main row, the last auxiliary row and one main row in between.
        QCOMPARE(MainStationLocation(0)->latitude, 24.337); // 石垣島
        QCOMPARE(MainStationLocation(0)->longitude, 124.164);
        QCOMPARE(AuxiliaryStationLocation(54)->latitude, 15.120); // サイパン島
        QCOMPARE(AuxiliaryStationLocation(54)->longitude, 145.730);
        QCOMPARE(MainStationLocation(32)->latitude, 48.517); // ハバロフスク
    }

    void pressure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hPa");
        // Holds -1 for a value that is used, otherwise the LeftOutReason as an int so that it fits
        // a data column.
        QTest::addColumn<int>("reason"); // -1: used
        const int used = -1;
        // Whole-number parts of one or two digits stand for the last digits above 1000: "12" is
        // 1012, "05" and "5" are 1005, "0" is 1000; three or four digits are taken as they are.
        QTest::newRow("four digits") << "1012" << 1012.0 << used;
        QTest::newRow("three digits") << "998" << 998.0 << used;
        QTest::newRow("two digits") << "12" << 1012.0 << used;
        QTest::newRow("leading zero") << "05" << 1005.0 << used;
        QTest::newRow("one digit") << "5" << 1005.0 << used;
        QTest::newRow("zero") << "0" << 1000.0 << used;
        // The digit rule looks at the whole-number part only: "12.5" becomes 1012.5, and ".5",
        // with no digits before the point, becomes 1000.5.
        QTest::newRow("decimal") << "12.5" << 1012.5 << used;
        QTest::newRow("leading space") << " 1016" << 1016.0 << used;
        // The accepted range is 870 to 1085 hPa inclusive, so 869.9 and 1085.1 fall out with
        // OutsideRange.
        QTest::newRow("lowest") << "870" << 870.0 << used;
        QTest::newRow("highest") << "1085" << 1085.0 << used;
        QTest::newRow("too low") << "869.9" << 0.0 << int(LeftOutReason::OutsideRange);
        QTest::newRow("too high") << "1085.1" << 0.0 << int(LeftOutReason::OutsideRange);
        // The range is checked after the 1000 is added: "99" becomes 1099, above 1085, while "500"
        // stays 500, below 870.
        QTest::newRow("two digits too high") << "99" << 0.0 << int(LeftOutReason::OutsideRange);
        QTest::newRow("three digits too low") << "500" << 0.0 << int(LeftOutReason::OutsideRange);
        // A sign or a fifth digit gets RejectedByPlot, a reason of its own, not OutsideRange.
        QTest::newRow("negative") << "-3" << 0.0 << int(LeftOutReason::RejectedByPlot);
        QTest::newRow("five digits") << "10000" << 0.0 << int(LeftOutReason::RejectedByPlot);
        // Texts with no digits at all, even a lone point, give NotANumber.
        QTest::newRow("letters") << "abc" << 0.0 << int(LeftOutReason::NotANumber);
        QTest::newRow("point") << "." << 0.0 << int(LeftOutReason::NotANumber);
        QTest::newRow("point digit") << ".5" << 1000.5 << used;
    }
    void pressure()
    {
        QFETCH(QString, text);
        QFETCH(double, hPa);
        QFETCH(int, reason);
        // Starts from -1 so that a used value must be written by ReadPressure; the result is empty
        // when the value is used and otherwise holds why it was left out.
        double value = -1.0;
        const auto result = ReadPressure(text, value);
        if (reason < 0) {
            QVERIFY(!result);
            QCOMPARE(value, hPa);
        } else {
            QVERIFY(result);
            QCOMPARE(int(*result), reason);
        }
    }

    void collect()
    {
        WeatherDocument doc = Empty();
        // Writes one sheet field of a station row; the ship and system lambdas below do the same
        // for their entries.
        auto station = [&](int row, int field, const QString &text) {
            doc.stations[std::size_t(row)].fields[std::size_t(field)] = text;
        };
        // Row 0 has both a main and an auxiliary reading, each with pressure, direction and force,
        // so one row yields two observations.
        station(0, StMainPressure, "1016");
        station(0, StMainDirection, "  北");
        station(0, StMainForce, "3");
        station(0, StAuxPressure, "12");
        station(0, StAuxDirection, "風弱く");
        station(0, StAuxForce, "2");
        station(6, StMainPressure, "1010");  // 厳原: not plotted on the map
        // Row 54's main value is neither collected nor reported as left out: neither list below
        // has an entry for it.
        station(54, StMainPressure, "28");   // Mt. Fuji: a wind speed
        // 1100 is above 1085, so row 10 is left out with OutsideRange.
        station(10, StMainPressure, "1100"); // out of range
        station(11, StAuxWeather, "    晴"); // no pressure: nothing
        auto ship = [&](int entry, const QString &lat, const QString &lon, const QString &hPa) {
            auto &f = doc.ships[std::size_t(entry)].fields;
            f[ShLatitude] = lat;
            f[ShLongitude] = lon;
            f[ShPressure] = hPa;
        };
        // Ship 0 is used; ship 1 is left out with NoPosition and ship 2 with InvalidPosition,
        // while ship 3, with every field empty, is neither used nor reported.
        ship(0, "30.5", "145", "1008");
        ship(1, "31", "", "1009");    // no longitude
        ship(2, "95", "145", "1010"); // latitude out of range
        ship(3, "31", "", "");        // nothing at all
        doc.ships[0].fields[ShDirection] = "南南西";
        doc.ships[0].fields[ShForce] = "5";
        auto system = [&](int entry, const QString &lat, const QString &lon, const QString &hPa) {
            auto &f = doc.systems[std::size_t(entry)].fields;
            f[PsLatitude] = lat;
            f[PsLongitude] = lon;
            f[PsPressure] = hPa;
        };
        system(0, "45", "112", "1052");
        // Central pressures follow the same two-digit rule as station texts, and 1066 lies within
        // range.
        system(1, "46.5", "152", "66"); // 1066 hPa
        system(2, "18", "135", "");     // no central pressure: nothing

        const ObservationSet set = CollectObservations(doc);
        // Five are used: station 0 main, station 0 auxiliary, ship 0 and the two centres, in that
        // order. The QCOMPARE calls wrap each braced ObservationSource in parentheses so its comma
        // does not split the macro arguments.
        QCOMPARE(int(set.used.size()), 5);
        const Observation &first = set.used[0];
        QCOMPARE(first.source, (ObservationSource{ObservationKind::Station, 0}));
        QCOMPARE(first.latitude, 24.337);
        QCOMPARE(first.longitude, 124.164);
        QCOMPARE(first.hPa, 1016.0);
        // The plane position is ToPlane of the station's place, to within 1e-9 km.
        QVERIFY(std::abs(first.plane.x - ToPlane(24.337, 124.164).x) < 1e-9);
        QCOMPARE(set.used[1].source, (ObservationSource{ObservationKind::Auxiliary, 0}));
        QCOMPARE(set.used[1].hPa, 1012.0);
        QCOMPARE(set.used[1].latitude, AuxiliaryStationLocation(0)->latitude);
        QCOMPARE(set.used[2].source, (ObservationSource{ObservationKind::Ship, 0}));
        QCOMPARE(set.used[2].latitude, 30.5);
        QCOMPARE(set.used[3].source, (ObservationSource{ObservationKind::Centre, 0}));
        // used[4] is centre 1, whose "66" was read as 1066.
        QCOMPARE(set.used[4].hPa, 1066.0);

        // Every value not used is reported with its reason, in sheet order.
        QCOMPARE(int(set.leftOut.size()), 4);
        // Station rows come before ships; entries that hold no values at all do not appear here.
        QCOMPARE(set.leftOut[0].source, (ObservationSource{ObservationKind::Station, 6}));
        QCOMPARE(set.leftOut[0].reason, LeftOutReason::NotPlotted);
        QCOMPARE(set.leftOut[0].text, QString("1010"));
        QCOMPARE(set.leftOut[1].source, (ObservationSource{ObservationKind::Station, 10}));
        QCOMPARE(set.leftOut[1].reason, LeftOutReason::OutsideRange);
        QCOMPARE(set.leftOut[2].source, (ObservationSource{ObservationKind::Ship, 1}));
        QCOMPARE(set.leftOut[2].reason, LeftOutReason::NoPosition);
        QCOMPARE(set.leftOut[3].source, (ObservationSource{ObservationKind::Ship, 2}));
        QCOMPARE(set.leftOut[3].reason, LeftOutReason::InvalidPosition);

        // Winds with a compass direction and a force: "風弱く" is none.
        QCOMPARE(int(set.winds.size()), 2);
        QCOMPARE(set.winds[0].source, (ObservationSource{ObservationKind::Station, 0}));
        // Compass points count clockwise from north in sixteen steps, so 北 is 0 and 南南西
        // (south-south-west) is 9; the leading spaces of "  北" do not stop the match.
        QCOMPARE(set.winds[0].compassPoint, 0);
        QCOMPARE(set.winds[0].force, 3);
        QCOMPARE(set.winds[1].source, (ObservationSource{ObservationKind::Ship, 0}));
        QCOMPARE(set.winds[1].compassPoint, 9);

        // Without the centres, the pressure systems give nothing.
        const ObservationSet without = CollectObservations(doc, {.centres = false});
        // Leaving out the centres drops their two observations, and the left-out list stays at the
        // same four.
        QCOMPARE(int(without.used.size()), 3);
        QCOMPARE(int(without.leftOut.size()), 4);
    }

    void sampleDocument()
    {
        WeatherDocument doc;
        // The example must read fully before the analysis is checked.
        QCOMPARE(ReadDocumentData(doc, SourceDir() + "/data/examples/winter.nbf").outcome, ReadResult::Read);
        // The copy shows through == that collecting leaves the document unchanged.
        const WeatherDocument before = doc;
        const ObservationSet set = CollectObservations(doc);
        QCOMPARE(doc, before); // the document is only read
        // 40 plotted main stations, 55 auxiliary stations, 12 ships, 6 centres.
        QCOMPARE(int(set.used.size()), 40 + 55 + 12 + 6);
        // The fourteen main rows the map leaves out hold pressures: each one is reported.
        QCOMPARE(int(set.leftOut.size()), 14);
        // All fourteen must carry NotPlotted, none any other reason.
        for (const LeftOutValue &v : set.leftOut)
            QCOMPARE(v.reason, LeftOutReason::NotPlotted);
        // Station row 2's "5" is 1005, the low-pressure area's "18" 1018.
        QCOMPARE(set.used[2].source, (ObservationSource{ObservationKind::Station, 1}));
        QCOMPARE(set.used[2].hPa, 1005.0);
        // The six centres come last in the used list, so index size − 3 falls among them.
        QCOMPARE(set.used[set.used.size() - 3].hPa, 1018.0);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestObservations)
#include "test_observations.moc"
