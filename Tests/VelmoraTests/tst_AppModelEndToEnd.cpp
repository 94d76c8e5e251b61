// One run of the model on the Linux platform services with the simulated settings window: an agent in
// ~/Applications opened on its guide from the command line, its Accessibility switch seen on
// (a mark in "grants.json") and then off (the mark removed), all through the one-second tick; and
// the reading dropped once the fixture says the settings window quit.

#include "AppModel.h"
#include "ModelEnvironment.h"
#include "GrantLogStore.h"
#include "LinuxPlatform.h"
#include "ModelHarness.h"
#include "SimulatedSettingsWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

bool writeFixture(const QString &path, bool switchOn)
{
    const QJsonObject fixture{
        {"trusted", true},
        {"running", true},
        {"window", settingsWindowJson(QStringLiteral("Accessibility"), {{switchOn ? "Agent:on" : "Agent:off"}})},
    };
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(fixture).toJson()) >= 0 && file.commit();
}

// The Accessibility pane behind its link, the agent switched on; "running" only when given.
bool writePaneFixture(const QString &path, std::optional<bool> running)
{
    const QJsonObject panes{{"Privacy_Accessibility", settingsWindowJson(QStringLiteral("Accessibility"), {{"Agent:on"}})}};
    QJsonObject fixture{{"panes", panes}};
    if (running)
        fixture.insert("running", *running);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(fixture).toJson()) >= 0 && file.commit();
}

bool marked(const QString &grantsFile, const QString &appPath)
{
    return GrantLogStore(grantsFile).load().isMarked(QStringLiteral("accessibility"), appPath);
}

} // namespace

class tst_AppModelEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void tickMarksAndUnmarksFromTheSettingsWindow()
    {
        ModelHarness harness;  // the temporary home; its fakes stay unused here
        const QString app = harness.makeApp(QStringLiteral("Agent"));
        QTemporaryDir fixtures;
        const QString fixture = fixtures.filePath(QStringLiteral("settings.json"));
        QVERIFY(writeFixture(fixture, true));

        qputenv("VELMORA_SIMULATED_SETTINGS", fixture.toUtf8());
        LinuxPlatform platform;
        QVERIFY(platform.simulatedSettingsWindow());

        const AppModel::Environment environment =
            modelEnvironment(platform, {QStringLiteral("lumaret"), QStringLiteral("--select"), app});
        {
            AppModel model(environment);
            QCOMPARE(model.route(), AppRoute::appGuide(app));
            QVERIFY(model.hasAccessibilityAccess());
            QTRY_COMPARE_WITH_TIMEOUT(model.apps().size(), 1, 5000);  // found under ~/Applications

            QTRY_VERIFY_WITH_TIMEOUT(marked(harness.grantsFile(), app), 5000);
            QVERIFY(model.grants().isMarked(QStringLiteral("accessibility"), app));
            QCOMPARE(model.liveStatus(QStringLiteral("accessibility"), app), LivePermissionStatus::enabled);

            QVERIFY(writeFixture(fixture, false));
            QTRY_VERIFY_WITH_TIMEOUT(!marked(harness.grantsFile(), app), 5000);
            QCOMPARE(model.liveStatus(QStringLiteral("accessibility"), app), LivePermissionStatus::disabledInList);
        }
        qunsetenv("VELMORA_SIMULATED_SETTINGS");
    }

    void settingsQuittingInTheFileDropsTheReading()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Agent"));
        QTemporaryDir fixtures;
        const QString fixture = fixtures.filePath(QStringLiteral("settings.json"));
        // Not said to run: the settings window runs once the guide's link opens it.
        QVERIFY(writePaneFixture(fixture, std::nullopt));

        qputenv("VELMORA_SIMULATED_SETTINGS", fixture.toUtf8());
        LinuxPlatform platform;
        {
            AppModel model(modelEnvironment(platform, {QStringLiteral("lumaret"), QStringLiteral("--select"), app}));
            QCOMPARE(model.route(), AppRoute::appGuide(app));
            QVERIFY(model.livePaneSnapshot() == std::nullopt);
            model.openSettings(*model.config()->permission(QStringLiteral("accessibility")));
            QCOMPARE(model.lastOpenError(), std::optional<QString>());
            QTRY_VERIFY_WITH_TIMEOUT(model.livePaneSnapshot().has_value(), 5000);

            QVERIFY(writePaneFixture(fixture, false));  // quit, as the file says
            QTRY_VERIFY_WITH_TIMEOUT(!model.livePaneSnapshot().has_value(), 5000);
        }
        qunsetenv("VELMORA_SIMULATED_SETTINGS");
    }
};

QTEST_GUILESS_MAIN(tst_AppModelEndToEnd)
#include "tst_AppModelEndToEnd.moc"
