// What decides whether the browser's page engine may start: the order of the refusals, and
// the switches and files read from the system as the engine itself reads them.
#include "auxiliary/PageEngine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using PageEngine::Conditions;
using PageEngine::Refusal;

// Q_DECLARE_METATYPE lets the data-driven test below store Conditions and Refusal values in QTest
// columns and read them back with QFETCH.
Q_DECLARE_METATYPE(PageEngine::Conditions)
Q_DECLARE_METATYPE(PageEngine::Refusal)

namespace {
// Environment variables set or unset for one test, as they were afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    // Puts back every variable recorded in m_before: one that was set before gets its old value
    // again, and one that was unset is unset again. Each name is recorded once, so the order of
    // the hash does not matter.
    ~ScopedEnvironment()
    {
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    // Only the first Set of a name records its prior state. Setting the same variable twice in one
    // test, as the helper test does with QTWEBENGINEPROCESS_PATH, still restores the value from
    // before the test rather than the one in between. A nullopt value unsets the variable.
    void Set(const QByteArray &name, std::optional<QByteArray> value)
    {
        if (!m_before.contains(name))
            m_before.insert(name, qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                               : std::nullopt);
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }

private:
    // Maps each variable name to its value before the first Set; nullopt means it was unset.
    QHash<QByteArray, std::optional<QByteArray>> m_before;
};
} // namespace

class TestPageEngine : public QObject
{
    Q_OBJECT

private slots:
    void theFirstConditionThatKeepsTheEngineFromStartingIsTheOneSaid_data()
    {
        QTest::addColumn<Conditions>("conditions");
        QTest::addColumn<Refusal>("refusal");
        // A default-constructed Conditions is the case the "all there" row expects to give
        // Refusal::None, so each other row changes only the fields it names.
        const Conditions fine;
        // with copies fine, applies the given change to the copy and returns it, leaving fine
        // untouched for the next row.
        auto with = [&](auto change) {
            Conditions changed = fine;
            change(changed);
            return changed;
        };
        QTest::newRow("all there") << fine << Refusal::None;
        QTest::newRow("root, sandbox on") << with([](Conditions &c) { c.runsAsRoot = true; })
                                          << Refusal::RootWithSandbox;
        QTest::newRow("root, sandbox turned off") << with([](Conditions &c) {
            c.runsAsRoot = true;
            c.sandboxTurnedOff = true;
        }) << Refusal::None;
        // Each sandbox-related refusal has a twin row with the sandbox turned off, and that twin
        // must give None.
        QTest::newRow("no user namespaces, sandbox on")
            << with([](Conditions &c) { c.userNamespaces = false; }) << Refusal::NoUserNamespaces;
        QTest::newRow("no user namespaces, sandbox turned off") << with([](Conditions &c) {
            c.userNamespaces = false;
            c.sandboxTurnedOff = true;
        }) << Refusal::None;
        QTest::newRow("no module") << with([](Conditions &c) { c.moduleFound = false; }) << Refusal::NoModule;
        QTest::newRow("no helper") << with([](Conditions &c) { c.helperFound = false; }) << Refusal::NoHelper;
        QTest::newRow("no data") << with([](Conditions &c) { c.resourcesFound = false; }) << Refusal::NoResources;
        // A root user is told about the sandbox first: the switch is what they need.
        QTest::newRow("root and nothing installed") << with([](Conditions &c) {
            c.runsAsRoot = true;
            c.moduleFound = false;
            c.helperFound = false;
            c.resourcesFound = false;
        }) << Refusal::RootWithSandbox;
        // With both the helper and the data missing, NoHelper is reported, so the helper is
        // checked before the resources.
        QTest::newRow("no helper and no data") << with([](Conditions &c) {
            c.helperFound = false;
            c.resourcesFound = false;
        }) << Refusal::NoHelper;
        // The sandbox turned off does not stand in for a missing file.
        QTest::newRow("sandbox turned off, no helper") << with([](Conditions &c) {
            c.sandboxTurnedOff = true;
            c.helperFound = false;
        }) << Refusal::NoHelper;
    }
    void theFirstConditionThatKeepsTheEngineFromStartingIsTheOneSaid()
    {
        QFETCH(Conditions, conditions);
        QFETCH(Refusal, refusal);
        // Check reports a single refusal. Taken together, the rows fix its order: RootWithSandbox
        // comes before any missing file, and NoHelper comes before NoResources.
        QCOMPARE(PageEngine::Check(conditions), refusal);
    }

    // The engine turns its sandbox off for any value of its variable, and for its switch among
    // its other switches; nothing else turns it off.
    void theSandboxIsOffOnlyByTheEnginesOwnSwitches_data()
    {
        // "-" marks an unset variable because an empty QByteArray is a real value here, used by
        // the "variable empty" row.
        QTest::addColumn<QByteArray>("disable"); // "-": unset
        QTest::addColumn<QByteArray>("flags");   // "-": unset
        QTest::addColumn<bool>("off");
        QTest::newRow("neither") << "-"_ba << "-"_ba << false;
        QTest::newRow("variable 1") << "1"_ba << "-"_ba << true;
        QTest::newRow("variable 0") << "0"_ba << "-"_ba << true;
        // Even an empty value turns the sandbox off; the variable only has to be set.
        QTest::newRow("variable empty") << ""_ba << "-"_ba << true;
        QTest::newRow("switch among others") << "-"_ba << "--foo --no-sandbox --bar"_ba << true;
        // "--no-sandboxes" contains "--no-sandbox" as a substring but must not count, so the
        // switches cannot be matched as plain substrings.
        QTest::newRow("other switches") << "-"_ba << "--no-sandboxes --disable-gpu"_ba << false;
    }
    void theSandboxIsOffOnlyByTheEnginesOwnSwitches()
    {
        QFETCH(QByteArray, disable);
        QFETCH(QByteArray, flags);
        QFETCH(bool, off);
        // Declared after the fetches so that its destructor restores both variables when the
        // function returns, including when a QCOMPARE fails and returns early.
        ScopedEnvironment environment;
        auto valueOf = [](const QByteArray &v) { return v == "-" ? std::nullopt : std::optional<QByteArray>(v); };
        environment.Set("QTWEBENGINE_DISABLE_SANDBOX", valueOf(disable));
        environment.Set("QTWEBENGINE_CHROMIUM_FLAGS", valueOf(flags));
        // Gather reads the environment when it is called, so it sees the values just set.
        QCOMPARE(PageEngine::Gather().sandboxTurnedOff, off);
    }

    void theHelperAndTheDataAreLookedForWhereTheEngineLooks()
    {
        QTemporaryDir dir;
        const QString helper = dir.filePath(u"QtWebEngineProcess"_s);
        QFile file(helper);
        // The file is created empty and without an execute bit, which is what the next check
        // relies on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ScopedEnvironment environment;
        // Named by the variable, the engine looks there alone; it must be a program.
        environment.Set("QTWEBENGINEPROCESS_PATH", helper.toLocal8Bit());
        // The file exists but is not executable, so it does not count as the helper.
        QVERIFY(!PageEngine::Gather().helperFound);
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        QVERIFY(PageEngine::Gather().helperFound);
        // A path that does not exist gives helperFound false; no other place is tried instead.
        environment.Set("QTWEBENGINEPROCESS_PATH", dir.filePath(u"elsewhere"_s).toLocal8Bit());
        QVERIFY(!PageEngine::Gather().helperFound);

        // Naming the directory is not enough: it must also hold qtwebengine_resources.pak, which
        // is created below.
        environment.Set("QTWEBENGINE_RESOURCES_PATH", dir.path().toLocal8Bit());
        QVERIFY(!PageEngine::Gather().resourcesFound);
        QFile data(dir.filePath(u"qtwebengine_resources.pak"_s));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.close();
        QVERIFY(PageEngine::Gather().resourcesFound);
    }

    void theModuleIsFoundBesideTheProgramInTheBuildTree()
    {
        QVERIFY(PageEngine::Gather().moduleFound);
        // The trailing '/' requires the module to be inside the program's directory, not in a
        // sibling such as "/build/bin2" next to "/build/bin".
        QVERIFY(PageEngine::ModulePath().startsWith(QCoreApplication::applicationDirPath() + u'/'));
    }
};

QTEST_MAIN(TestPageEngine)
#include "test_page_engine.moc"
