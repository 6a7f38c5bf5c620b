// How the program names itself to Qt and to the desktop: names, desktop entry, icon and
// the command line.
#include "app/AppInfo.h"
#include "app/ApplicationIdentity.h"
#include "document/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <vector>

// Checks that the names, version, desktop file name and window icon Qt reports agree with the
// desktop entry and icons kept under dist in the source tree, after initTestCase has applied
// SetApplicationNames and SetDesktopIdentity once for every test. DistFile finds the source tree
// through the NIMBORA_SOURCE_DIR environment variable, so the checks on the entry and the icons
// need that variable set. The last two tests drive DefineCommandLine and AsksOnlyForText with
// fixed argument lists and compare the parse result, the help text and the text-only decision.
class TestApplicationIdentity : public QObject
{
    Q_OBJECT

private:
    // Joins the NIMBORA_SOURCE_DIR value, "/dist/" and the name; an unset variable gives an empty
    // string, so the path becomes "/dist/<name>" at the root of the file system.
    static QString DistFile(const QString &name)
    {
        return qEnvironmentVariable("NIMBORA_SOURCE_DIR") + QStringLiteral("/dist/") + name;
    }

private slots:
    // Runs before any test slot, so every test below sees the names and desktop identity already
    // applied to the QApplication that QTEST_MAIN created.
    void initTestCase()
    {
        SetApplicationNames();
        SetDesktopIdentity();
    }

    void NamesAndVersion()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Nimbora"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Nimbora"));
        // The version must equal both VersionText and a fixed literal, so changing the version
        // text breaks this check until both agree.
        QCOMPARE(QCoreApplication::applicationVersion(), VersionText());
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.1.1"));
        // The task switcher's name; left at its default so that window titles stay as set.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Nimbora"));
        // The main window title must begin with the display name and a space, for example "Nimbora
        // " followed by whatever MainWindowTitle adds.
        QVERIFY(MainWindowTitle().startsWith(QGuiApplication::applicationDisplayName() + QLatin1Char(' ')));
    }

    // The desktop matches windows to the entry by this name (Wayland app id) or by the X11
    // class, which Qt takes from the application name.
    void DesktopEntryMatchesTheWindows()
    {
        // The one desktop file name also names the entry file, nimbora.desktop, and its Icon key,
        // so the entry, the icon and the windows are tied to a single value.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("nimbora"));
        // QSettings in IniFormat reads the .desktop file as INI, and the keys are then read inside
        // the [Desktop Entry] group.
        QSettings entry(DistFile(QGuiApplication::desktopFileName() + QStringLiteral(".desktop")),
                        QSettings::IniFormat);
        QCOMPARE(entry.status(), QSettings::NoError);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Name")).toString(), QGuiApplication::applicationDisplayName());
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), QCoreApplication::applicationName());
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QGuiApplication::desktopFileName());
        // In a desktop entry %f stands for a single file, which matches the one optional
        // [document] argument the command line takes.
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("nimbora %f"));
    }

    void WindowIconInEveryHicolorSize()
    {
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // These are the hicolor theme sizes; each one must be among the built-in icon's sizes and
        // must match, pixel for pixel, the PNG kept under dist/icons/hicolor.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            // A device pixel ratio of 1.0 keeps the pixmap at exactly size by size, for example
            // 48×48, whatever the screen's scale.
            const QImage built = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(built.size(), QSize(size, size));
            // The built-in icon is the installed one, not a stale copy.
            const QImage installed(DistFile(QStringLiteral("icons/hicolor/%1x%1/apps/nimbora.png").arg(size)));
            // Both images are converted to one premultiplied ARGB format, so the comparison is of
            // pixels and not of the format each image was stored in.
            QCOMPARE(built.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        // Windows without an icon of their own (the main window, dialogs) show it.
        QWidget window;
        // A fresh QWidget with no icon of its own takes the application's window icon, so its
        // sizes and its 32×32 pixels must equal those of QGuiApplication::windowIcon.
        QCOMPARE(window.windowIcon().availableSizes(), icon.availableSizes());
        QCOMPARE(window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), icon.pixmap(QSize(32, 32), 1.0).toImage());
    }

    void CommandLine()
    {
        QCommandLineParser parser;
        DefineCommandLine(parser);
        // parse takes argv-style lists whose first entry is the program name; one more entry is
        // the document, and with none the positional list is empty.
        QVERIFY(parser.parse({QStringLiteral("nimbora"), QStringLiteral("DATA/weather1.nbf")}));
        QCOMPARE(parser.positionalArguments(), QStringList{QStringLiteral("DATA/weather1.nbf")});
        QVERIFY(parser.parse({QStringLiteral("nimbora")}));
        QVERIFY(parser.positionalArguments().isEmpty());
        // The help text must show the [document] argument and the version and help options that
        // DefineCommandLine adds.
        const QString help = parser.helpText();
        QVERIFY2(help.contains(QStringLiteral("[document]")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("--version")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("--help")), qPrintable(help));
    }

    // Each row pairs the arguments after the program name with whether AsksOnlyForText should see
    // a run that needs no display. The rows cover the short and long version and help options,
    // help after a document, "--" turning "--version" into a document name, Qt's own -platform
    // option, and a file name that only begins like --version.
    void OnlyTextOptionsGoWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("onlyText");
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("a document") << QStringList{QStringLiteral("weather1.nbf")} << false;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << true;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << true;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true;
        QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << true;
        QTest::newRow("help after a document")
            << QStringList{QStringLiteral("a.nbf"), QStringLiteral("--help")} << true;
        QTest::newRow("a document named --version after --")
            << QStringList{QStringLiteral("--"), QStringLiteral("--version")} << false;
        QTest::newRow("Qt's own options") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << false;
        QTest::newRow("a name that starts like an option") << QStringList{QStringLiteral("--versions.nbf")} << false;
    }
    void OnlyTextOptionsGoWithoutADisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, onlyText);
        // Builds an argv the way main receives it: the program name first, then each argument in
        // the local 8-bit encoding. bytes must outlive argv, since argv only points into it.
        std::vector<QByteArray> bytes{QByteArrayLiteral("nimbora")};
        for (const QString &a : args)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char *> argv;
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        // AsksOnlyForText takes an int count and a const char ** like main's arguments; no
        // trailing null pointer is added here.
        QCOMPARE(AsksOnlyForText(static_cast<int>(argv.size()), argv.data()), onlyText);
    }
};

// QTEST_MAIN creates a QApplication, which the window icon and QWidget checks need.
QTEST_MAIN(TestApplicationIdentity)
#include "test_application_identity.moc"
