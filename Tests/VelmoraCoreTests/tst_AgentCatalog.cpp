/*
 * Checks the built-in agent patterns, their union with configured ones, the detection of a single
 * app, and the order and contents of the shelf. Each _data slot fills a table, and Qt Test runs
 * the slot of the same name once for each row. Most cases work on values in memory;
 * resolveShelfApps() writes real bundles into a temporary folder, because pinned apps may have to
 * be read from disk.
 */
#include "AgentCatalog.h"
#include "AppCatalog.h"
#include "CatalogFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {
// The file stem equals the name unless `fileName` is given: app("Editor", std::nullopt, "Cursor")
// gets the url "/Applications/Cursor.app". Nothing is created on disk.
InstalledApp app(const QString &name, const std::optional<QString> &bundleID = std::nullopt,
                 const QString &fileName = QString())
{
    InstalledApp result;
    result.name = name;
    result.url = "/Applications/" + (fileName.isEmpty() ? name : fileName) + ".app";
    result.bundleIdentifier = bundleID;
    return result;
}

// Only the agent patterns are filled in; the other members keep their defaults.
std::optional<PresetConfig> configWithPatterns(const QStringList &names, const QStringList &bundleIDs)
{
    PresetConfig config;
    config.agentPatterns = AgentPatternSet{names, bundleIDs};
    return config;
}
} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared there; slots
// ending in _data supply rows and are not run as tests.
class TestAgentCatalog : public QObject {
    Q_OBJECT

private slots:
    void builtInPatternsHaveTheirForms();
    void configurationAddsPatterns();
    void isAutoDetectedAgent_data();
    void isAutoDetectedAgent();
    void resolveShelfApps_data();
    void resolveShelfApps();
};

void TestAgentCatalog::builtInPatternsHaveTheirForms()
{
    const AgentPatternSet &patterns = AgentCatalog::defaultPatterns();
    // The totals here and the counts below are fixed, so adding or removing a built-in pattern
    // means updating them.
    QCOMPARE(patterns.namePatterns.size(), 39);
    QCOMPARE(patterns.bundleIDPatterns.size(), 17);

    int enclosed = 0;
    int exact = 0;
    int withSpace = 0;
    for (const QString &pattern : patterns.namePatterns) {
        // The pattern without its first and last character: "*Agent*" gives "Agent". A further
        // wildcard inside keeps it from counting as enclosed.
        const QString inner = pattern.mid(1, pattern.size() - 2);
        if (pattern.startsWith('*') && pattern.endsWith('*') && !inner.contains('*') && !inner.contains('?'))
            ++enclosed;
        else if (!pattern.contains('*') && !pattern.contains('?'))
            ++exact;
        withSpace += pattern.contains(' ');
    }
    // 34 and 5 add up to the 39 patterns, so a pattern of neither form would make one of these
    // counts fall short.
    QCOMPARE(enclosed, 34);
    QCOMPARE(exact, 5);
    QCOMPARE(withSpace, 2);

    int labels = 0;
    for (const QString &pattern : patterns.bundleIDPatterns) {
        // With its only star at the end, a bundle pattern matches by prefix.
        QVERIFY2(pattern.endsWith('*') && pattern.count('*') == 1 && !pattern.contains('?'), qPrintable(pattern));
        const QStringList parts = pattern.chopped(1).split('.');
        QVERIFY2(parts.size() >= 2 && !parts.contains(QString()), qPrintable(pattern));
        labels += parts.size();
    }
    // The average is rounded, so with 17 patterns a total from 43 to 59 labels passes: 43 / 17 is
    // about 2.53 and 59 / 17 about 3.47.
    QCOMPARE(qRound(double(labels) / patterns.bundleIDPatterns.size()), 3);
}

void TestAgentCatalog::configurationAddsPatterns()
{
    const AgentPatternSet &builtIn = AgentCatalog::defaultPatterns();
    // No configuration and a configuration without patterns must both leave the built-in set as it
    // is.
    QCOMPARE(AgentCatalog::effectivePatterns(std::nullopt), builtIn);
    QCOMPARE(AgentCatalog::effectivePatterns(PresetConfig()), builtIn);

    // One name is new and the other is already built in. The size may grow by one only, from 39 to
    // 40, which shows that the repeated name is dropped.
    const AgentPatternSet united =
        AgentCatalog::effectivePatterns(configWithPatterns({"*Helper*", builtIn.namePatterns.first()}, {}));
    QCOMPARE(united.namePatterns.size(), builtIn.namePatterns.size() + 1);
    QVERIFY(united.namePatterns.contains("*Helper*"));
    QCOMPARE(united.bundleIDPatterns, builtIn.bundleIDPatterns);
}

void TestAgentCatalog::isAutoDetectedAgent_data()
{
    // The names and types must match the QFETCH lines of isAutoDetectedAgent(), and each row
    // streams its values in this column order.
    QTest::addColumn<InstalledApp>("app");
    QTest::addColumn<std::optional<PresetConfig>>("config");
    QTest::addColumn<bool>("expected");

    const std::optional<PresetConfig> none;
    QTest::newRow("by bundle identifier") << app("Chat", QString("com.openai.chat")) << none << true;
    QTest::newRow("bundle identifier prefix needs its dot") << app("Chat", QString("com.openai")) << none << false;
    QTest::newRow("name anywhere, any case") << app("my claude helper") << none << true;
    QTest::newRow("name with a space") << app("LM Studio Beta") << none << true;
    QTest::newRow("exact name") << app("Zed") << none << true;
    QTest::newRow("exact name is not a part") << app("Zedge") << none << false;
    // The display name is "Editor", so the match has to come from "Cursor" in the url.
    QTest::newRow("file stem when the name differs") << app("Editor", std::nullopt, "Cursor") << none << true;
    QTest::newRow("names tried when the identifier does not match")
        << app("Warp", QString("com.example.terminal")) << none << true;
    QTest::newRow("empty identifier judged by names") << app("Ollama", QString("")) << none << true;
    QTest::newRow("not an agent") << app("Safari", QString("com.apple.Safari")) << none << false;
    QTest::newRow("configured pattern adds")
        << app("Xcode Helper") << configWithPatterns({"*Helper*"}, {}) << true;
    // Neither configured pattern fits this app, which has no bundle identifier, so only a built-in
    // one can give true.
    QTest::newRow("configured patterns never remove built-ins")
        << app("ChatGPT") << configWithPatterns({"*Helper*"}, {"org.example.*"}) << true;
    QTest::newRow("configured bundle pattern")
        << app("Tool", QString("org.example.tool")) << configWithPatterns({}, {"org.example.*"}) << true;
}

void TestAgentCatalog::isAutoDetectedAgent()
{
    QFETCH(InstalledApp, app);
    QFETCH(std::optional<PresetConfig>, config);
    QFETCH(bool, expected);
    QCOMPARE(AgentCatalog::isAutoDetectedAgent(app, config), expected);
}

void TestAgentCatalog::resolveShelfApps_data()
{
    // Names stand for bundles under the test folder: Claude, Cursor (agents), Notes, Pages (not),
    // all in allApps; Offroot exists on disk only; Gone does not exist. A "./" spelling of a path
    // names the same app.
    QTest::addColumn<QStringList>("pinned");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("expected");

    // Expected lists hold the pinned apps first, sorted by name, then the detected agents that are
    // neither pinned nor hidden, also by name.
    QTest::newRow("detected agents by name") << QStringList{} << QStringList{} << QStringList{"Claude", "Cursor"};
    QTest::newRow("hidden agent left out") << QStringList{} << QStringList{"./Cursor"} << QStringList{"Claude"};
    // By name alone Pages would come last; being pinned moves it to the front.
    QTest::newRow("pinned app first") << QStringList{"Pages"} << QStringList{} << QStringList{"Pages", "Claude", "Cursor"};
    QTest::newRow("pinned missing app left out") << QStringList{"Gone"} << QStringList{} << QStringList{"Claude", "Cursor"};
    QTest::newRow("pinned app off the roots read from disk")
        << QStringList{"Offroot"} << QStringList{} << QStringList{"Offroot", "Claude", "Cursor"};
    // The pin and the hidden entry spell the path differently, so the row also checks that both
    // are matched as the same app.
    QTest::newRow("pinning beats hiding") << QStringList{"./Cursor"} << QStringList{"Cursor"} << QStringList{"Cursor", "Claude"};
    // The pins are given as Notes, Claude, Claude. They come back sorted and without the repeat,
    // and Claude does not appear again among the detected agents.
    QTest::newRow("pinned agent once, among the pinned, by name")
        << QStringList{"Notes", "Claude", "Claude"} << QStringList{} << QStringList{"Claude", "Notes", "Cursor"};
}

void TestAgentCatalog::resolveShelfApps()
{
    QFETCH(QStringList, pinned);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    const QString apps = dir.filePath("Applications");
    // These bundles carry a name but no identifier, so detection here rests on names.
    for (const QString &name : QStringList{"Claude", "Cursor", "Notes", "Pages"})
        QVERIFY(CatalogFixture::makeBundle(apps + "/" + name + ".app", {{"CFBundleName", name}}));
    // Lies outside the folder that is scanned below and has an identifier but no CFBundleName.
    QVERIFY(CatalogFixture::makeBundle(dir.filePath("Elsewhere/Offroot.app"), {{"CFBundleIdentifier", "org.example.off"}}));

    QList<InstalledApp> allApps = AppCatalog::scan({apps});
    allApps.append(allApps.first());  // one identity listed twice counts once
    // The new url names Claude, so this relies on scan() listing Claude first. Comparing raw paths
    // would then show Claude twice.
    allApps.last().url = apps + "/./Claude.app";

    // Turns row names into bundle paths: "./Cursor" becomes "./Cursor.app" under the applications
    // folder, and "Gone" a path where nothing exists.
    const auto paths = [&](const QStringList &names) {
        QStringList result;
        for (const QString &name : names)
            result.append((name == "Offroot" ? dir.filePath("Elsewhere") : apps) + "/" + name + ".app");
        return result;
    };
    const QList<InstalledApp> shelf =
        AgentCatalog::resolveShelfApps(allApps, std::nullopt, {paths(pinned), paths(hidden)});
    QStringList names;
    for (const InstalledApp &shelved : shelf)
        names.append(shelved.name);
    // Compares whole lists, so a wrong order fails as well as a missing or extra app.
    QCOMPARE(names, expected);

    // The identifier of Offroot shows that its Info.plist was read. The others must equal an entry
    // of allApps in full, not just share its name.
    for (const InstalledApp &shelved : shelf) {
        if (shelved.name == "Offroot")
            QCOMPARE(shelved.bundleIdentifier, std::optional<QString>("org.example.off"));
        else
            QVERIFY(allApps.contains(shelved));
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestAgentCatalog)
#include "tst_AgentCatalog.moc"
