// One guide from start to finish on the Linux platform services with the simulated settings
// window: an agent with two drag steps and one step the app must ask for. Each drag step's pane
// is opened from step one, the fixture's switch is turned on, step two reports it and the footer
// moves on; the last step leads to the completion screen with the right summary.

#include "AppGuideView.h"
#include "FooterActionButton.h"
#include "GuideActionBar.h"
#include "GuideCentre.h"
#include "GuideCompletionStage.h"
#include "LinuxPlatform.h"
#include "ModelEnvironment.h"
#include "ModelHarness.h"
#include "OneLineLabel.h"
#include "StepOneSettingsButton.h"
#include "StepStageView.h"
#include "StepTwoStatusRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// The settings window's two panes, each listing the agent with its switch on or off.
bool writeFixture(const QString &path, bool accessibilityOn, bool screenOn)
{
    const auto row = [](bool on) { return QStringLiteral("Agent:") + (on ? "on" : "off"); };
    const QJsonObject panes{
        {"Privacy_Accessibility", settingsWindowJson(QStringLiteral("Accessibility"), {{row(accessibilityOn)}})},
        {"Privacy_ScreenCapture", settingsWindowJson(QStringLiteral("Screen & System Audio Recording"), {{row(screenOn)}})},
    };
    const QJsonObject fixture{{"trusted", true}, {"running", true}, {"panes", panes}};
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(fixture).toJson()) >= 0 && file.commit();
}

} // namespace

class tst_GuideEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void twoDragStepsAndATriggerStep()
    {
        ModelHarness harness;  // the temporary home; its fakes stay unused here
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            const QJsonArray ids{"accessibility", "screenRecording", "camera"};
            QJsonArray presets = root.value("presets").toArray();
            for (qsizetype i = 0; i < presets.size(); ++i) {
                QJsonObject preset = presets.at(i).toObject();
                preset.insert("permissionIDs", ids);
                preset.insert("includeInfoPlistFindings", false);
                presets.replace(i, preset);
            }
            root.insert("presets", presets);
            root.insert("aiCommonPermissionIDs", ids);
        });
        const QString app = harness.makeApp(QStringLiteral("Agent"));
        QTemporaryDir fixtures;
        const QString fixture = fixtures.filePath(QStringLiteral("settings.json"));
        QVERIFY(writeFixture(fixture, false, false));

        qputenv("VELMORA_SIMULATED_SETTINGS", fixture.toUtf8());
        {
            LinuxPlatform platform;
            QVERIFY(platform.simulatedSettingsWindow());
            AppModel model(modelEnvironment(platform, {QStringLiteral("lumaret"), QStringLiteral("--select"), app}));
            QCOMPARE(model.route(), AppRoute::appGuide(app));
            QTRY_COMPARE_WITH_TIMEOUT(model.apps().size(), 1, 5000);
            const QList<AppGuideStep> steps = model.buildSteps(app);
            QCOMPARE(steps.size(), 3);

            AppGuideView view(model, app, app);
            view.resize(820, 560);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            const auto stage = [&] {
                view.flushSync();
                return view.centre()->stage();
            };
            const auto footer = [&] {
                view.flushSync();
                return view.actionBar()->trailingButton()->title();
            };

            for (int i = 0; i < 2; ++i) {
                const QString id = steps.at(i).id();
                QTRY_COMPARE(stage()->permissionID(), id);
                QCOMPARE(footer(), model.t("guide.markAndNext"));
                if (i == 0) {
                    QVERIFY(!stage()->stepOneButton()->isOpened());
                    stage()->stepOneButton()->click();  // pins the window, then opens the pane
                }
                // While pinned, the next step's pane opens by itself.
                QTRY_VERIFY_WITH_TIMEOUT(stage()->stepOneButton()->isOpened(), 5000);
                QVERIFY(model.isPinned());
                // The next reading finds the agent listed but off.
                QTRY_COMPARE_WITH_TIMEOUT(stage()->stepTwoRow()->titleLabel()->text(),
                                          model.t("guide.step2DisabledInList"), 5000);

                QVERIFY(writeFixture(fixture, true, i == 1));
                QTRY_COMPARE_WITH_TIMEOUT(stage()->stepTwoRow()->titleLabel()->text(), model.t("guide.step2LiveEnabled"),
                                          5000);
                QVERIFY(model.grants().isMarked(id, app));
                QCOMPARE(footer(), model.t("guide.nextStep"));
                view.actionBar()->trailingButton()->click();
            }

            QTRY_COMPARE(stage()->permissionID(), QStringLiteral("camera"));
            QVERIFY(stage()->triggerCard());
            QCOMPARE(footer(), model.t("guide.markAndFinish"));
            view.actionBar()->trailingButton()->click();
            QTRY_COMPARE((view.flushSync(), view.centre()->shownLayer()), GuideLayer::completion);
            GuideCompletionStage *completion = view.centre()->completion();
            QCOMPARE(completion->titleLabel()->text(), model.t("guide.completionTitle", {"Agent"}));
            QCOMPARE(completion->summaryLabel()->text(), model.t("guide.completionSummary", {3, 3}));
        }
        qunsetenv("VELMORA_SIMULATED_SETTINGS");
    }
};

QTEST_MAIN(tst_GuideEndToEnd)
#include "tst_GuideEndToEnd.moc"
