#include "ModelHarness.h"
#include "PlaceholderCardInputs.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;

namespace {

} // namespace

class tst_ShellPlaceholderCards : public QObject {
    Q_OBJECT

private slots:
    // The stage's card carries the agents still to be granted, marked or read as on, in order.
    void stageCard_data()
    {
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("switchedOn");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("none granted") << QStringList{} << QStringList{} << QStringList{"Claude", "Codex"};
        QTest::newRow("one marked") << QStringList{"Claude"} << QStringList{} << QStringList{"Codex"};
        QTest::newRow("one read as on") << QStringList{} << QStringList{"Codex"} << QStringList{"Claude"};
        QTest::newRow("all granted") << QStringList{"Claude"} << QStringList{"Codex"} << QStringList{};
    }
    void stageCard()
    {
        QFETCH(QStringList, marked);
        QFETCH(QStringList, switchedOn);
        QFETCH(QStringList, expected);

        ModelHarness harness;
        const QHash<QString, QString> pathOf{
            {"Claude", harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"))},
            {"Codex", harness.makeApp(QStringLiteral("Codex"), QStringLiteral("com.openai.codex"))}};
        harness.makeApp(QStringLiteral("Notes"), QStringLiteral("com.example.notes"));  // not an agent
        AppModel &model = harness.startScanned();
        for (const QString &name : marked)
            model.markGranted(QStringLiteral("accessibility"), {pathOf.value(name)});
        QStringList rows;
        for (const QString &name : switchedOn)
            rows.append(name + QStringLiteral(":on"));
        if (!rows.isEmpty())
            harness.readSettingsWindow(QStringLiteral("Accessibility"), rows);

        const BatchHeroDragCardInputs inputs = PlaceholderCardInputs::stageCard(model, QStringLiteral("accessibility"));
        QStringList names;
        for (const InstalledApp &app : inputs.apps)
            names.append(app.name);
        QCOMPARE(names, expected);
        QCOMPARE(inputs.headline, expected.join(QStringLiteral(", ")));
        QCOMPARE(inputs.targetPermissionTitle, model.shortPaneTitle(QStringLiteral("accessibility")));
    }
};

QTEST_MAIN(tst_ShellPlaceholderCards)
#include "tst_ShellPlaceholderCards.moc"
