/*
 * Runs HomeState::build on hand-filled inputs and compares the content it derives for the home
 * screen's two cards. Small helpers expand lists of names into apps, ids and permission
 * definitions, so a data row stays a line of strings. Each test fills just the inputs its card's
 * rows vary and leaves the others at their defaults. Card texts are compared as a key with its
 * arguments, so no translation or window is involved.
 */
#include "HomeState.h"

#include <QtTest>

using namespace velmora;

namespace {

// Keeps the order of the names: "Notes" becomes /Applications/Notes.app with the name Notes. The
// braces fill the fields by position, so a change to the field order of InstalledApp has to be
// followed here.
QList<InstalledApp> apps(const QStringList &names)
{
    QList<InstalledApp> result;
    for (const QString &name : names)
        result.append(InstalledApp{QStringLiteral("/Applications/") + name + QStringLiteral(".app"), name, {}, {}, {}, {}});
    return result;
}

// Takes the expected ids from the same apps() the inputs come from, so a row names apps and never
// spells out an id.
QStringList paths(const QStringList &names)
{
    QStringList result;
    for (const InstalledApp &app : apps(names))
        result.append(app.id());
    return result;
}

// The string serves as both the first and second field. The initializer is positional, as in
// apps().
QList<PermissionDefinition> permissions(const QStringList &ids)
{
    QList<PermissionDefinition> result;
    for (const QString &id : ids)
        result.append(PermissionDefinition{id, id, {}, {}, true, {}, {}, {}, {}, {}, {}});
    return result;
}

} // namespace

class tst_HomeState : public QObject {
    Q_OBJECT

private slots:
    // The by-app card previews the first agents, else the most recent apps, else one placeholder;
    // its count line counts all agents, else every scanned app (not the recent ones).
    void byAppCard_data()
    {
        QTest::addColumn<QStringList>("agents");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<int>("appCount");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<QString>("metaKey");
        QTest::addColumn<QString>("metaCount");

        // Agents win when both lists are filled: Notes is not previewed, and the count is 2, not
        // the 9 scanned apps.
        QTest::newRow("agents") << QStringList{"Claude", "Codex"} << QStringList{"Notes"} << 9
                                << QStringList{"Claude", "Codex"} << false << "home.byAppMetaAgents" << "2";
        QTest::newRow("five agents: four shown, all counted")
            << QStringList{"A", "B", "C", "D", "E"} << QStringList{} << 5 << QStringList{"A", "B", "C", "D"} << false
            << "home.byAppMetaAgents" << "5";
        // Three different numbers show where the count comes from: 4 apps previewed, 5 recent, 40
        // scanned, and only "40" passes.
        QTest::newRow("no agents: the recent apps, all apps counted")
            << QStringList{} << QStringList{"R1", "R2", "R3", "R4", "R5"} << 40 << QStringList{"R1", "R2", "R3", "R4"}
            << false << "home.byAppMetaLocal" << "40";
        QTest::newRow("neither agents nor recent apps")
            << QStringList{} << QStringList{} << 0 << QStringList{} << true << "home.byAppMetaLocal" << "0";
    }
    void byAppCard()
    {
        QFETCH(QStringList, agents);
        QFETCH(QStringList, recent);
        QFETCH(int, appCount);
        QFETCH(QStringList, preview);
        QFETCH(bool, placeholder);
        QFETCH(QString, metaKey);
        QFETCH(QString, metaCount);

        HomeState::Inputs inputs;
        inputs.agentApps = apps(agents);
        inputs.recentApps = apps(recent);
        inputs.appCount = appCount;
        const HomeState state = HomeState::build(inputs);
        QCOMPARE(state.previewAppPaths, paths(preview));
        QCOMPARE(state.showsPlaceholderTile, placeholder);
        QCOMPARE(state.byAppMeta, (CardText{metaKey, {metaCount}}));
    }

    // The by-permission card previews the first four drag-capable permissions (no placeholder when
    // there are none) and counts them with the permissions granted by trigger.
    void byPermissionCard_data()
    {
        QTest::addColumn<QStringList>("drag");
        QTest::addColumn<int>("triggered");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<QString>("count");

        // The fifth permission, appManagement, is left out of the preview but still counted: 5
        // drag-capable + 5 triggered = "10".
        QTest::newRow("several") << QStringList{"accessibility", "screenRecording", "fullDiskAccess", "inputMonitoring",
                                                "appManagement"}
                                 << 5 << QStringList{"accessibility", "screenRecording", "fullDiskAccess", "inputMonitoring"}
                                 << "10";
        // The triggered permissions alone make the count here, 0 + 3, and none of them enters the
        // preview.
        QTest::newRow("no drag-capable permission") << QStringList{} << 3 << QStringList{} << "3";
        QTest::newRow("no configuration") << QStringList{} << 0 << QStringList{} << "0";
    }
    void byPermissionCard()
    {
        QFETCH(QStringList, drag);
        QFETCH(int, triggered);
        QFETCH(QStringList, preview);
        QFETCH(QString, count);

        HomeState::Inputs inputs;
        inputs.dragPermissions = permissions(drag);
        inputs.appTriggeredCount = triggered;
        const HomeState state = HomeState::build(inputs);
        // Reduces the definitions to their ids, so the comparison covers which ones are shown and
        // in what order.
        QStringList shown;
        for (const PermissionDefinition &definition : state.previewPermissions)
            shown.append(definition.id);
        QCOMPARE(shown, preview);
        QCOMPARE(state.byPermissionMeta, (CardText{QStringLiteral("home.byPermissionMeta"), {count}}));
    }
};

QTEST_GUILESS_MAIN(tst_HomeState)
#include "tst_HomeState.moc"
