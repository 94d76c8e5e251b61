#include "FakePlatform.h"
#include "MainQueue.h"

#include <QtTest>

using namespace velmora;

class tst_PlatformFakes : public QObject {
    Q_OBJECT

private slots:
    void workspacePrefixRules_data()
    {
        QTest::addColumn<bool>("acceptsByDefault");
        QTest::addColumn<QStringList>("accepted");  // prefixes
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");

        const QString modern = QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?");
        const QString legacy = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?");
        QTest::newRow("default accepts") << true << QStringList() << QStringList() << modern + "Privacy_Camera" << true;
        QTest::newRow("default refuses") << false << QStringList() << QStringList() << modern + "Privacy_Camera" << false;
        // The refused prefix does not match the legacy URL, so the answer falls back to the
        // default, which is to accept.
        QTest::newRow("modern refused, legacy passes") << true << QStringList() << QStringList{modern} << legacy + "Privacy_Camera" << true;
        QTest::newRow("modern refused") << true << QStringList() << QStringList{modern} << modern + "Privacy_Camera" << false;
        // Both prefixes match this URL. The test registers accepted prefixes before refused ones,
        // so a rule by which the latest registration wins would refuse it; length has to decide.
        QTest::newRow("longest prefix wins") << true << QStringList{modern + "Privacy_Camera"} << QStringList{"x-apple.systempreferences:"}
                                             << modern + "Privacy_Camera" << true;
        // The accepted prefix ends in Privacy_Camera and does not match Privacy_Photos. Only the
        // short refusal matches, and it overrides the accepting default.
        QTest::newRow("shorter refusal still applies elsewhere") << true << QStringList{modern + "Privacy_Camera"}
                                                                 << QStringList{"x-apple.systempreferences:"} << modern + "Privacy_Photos" << false;
    }

    void workspacePrefixRules()
    {
        QFETCH(bool, acceptsByDefault);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, refused);
        QFETCH(QString, url);
        QFETCH(bool, opens);

        RecordingWorkspace workspace;
        workspace.setAcceptsByDefault(acceptsByDefault);
        for (const QString &prefix : accepted)
            workspace.acceptPrefix(prefix);
        for (const QString &prefix : refused)
            workspace.refusePrefix(prefix);
        // A request is recorded whether or not it is accepted; the opened list grows only on
        // success.
        QCOMPARE(workspace.openUrl(QUrl(url)), opens);
        QCOMPARE(workspace.requestedUrls(), QList<QUrl>{QUrl(url)});
        QCOMPARE(workspace.openedUrls(), opens ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
    }

    // Trust changes only when a request prompts and trust-on-prompt is set. Of the three requests,
    // the first prompts while that is off, the second does not prompt, and the third meets both
    // conditions: three requests, two of them prompted.
    void fakeAccessibilityReadsJsonWindowsOnlyWhenTrusted()
    {
        FakeAccessibility accessibility;
        // The top level must be a list of windows, so a single object is turned down.
        QVERIFY(!accessibility.setSettingsWindowsJson("{\"AXTitle\": \"not a list\"}"));
        QVERIFY(accessibility.setSettingsWindowsJson(R"([{"AXTitle": "Accessibility", "AXChildren": [{"AXRole": "AXTable"}]}])"));
        accessibility.setTrusted(false);
        accessibility.setTrustOnPrompt(false);
        QVERIFY(accessibility.applicationElement(FakeAccessibility::settingsProcessIdentifier).isNull());
        QVERIFY(!accessibility.requestTrust(true));
        accessibility.setTrustOnPrompt(true);
        QVERIFY(!accessibility.requestTrust(false));
        QVERIFY(accessibility.requestTrust(true));
        QCOMPARE(accessibility.trustRequests(), 3);
        QCOMPARE(accessibility.promptedTrustRequests(), 2);

        const AccessibilityElement app = accessibility.applicationElement(FakeAccessibility::settingsProcessIdentifier);
        const auto windows = accessibility.attribute(app, QStringLiteral("AXWindows")).toElements().value();
        QCOMPARE(accessibility.attribute(windows.first(), QStringLiteral("AXTitle")).toText(), QStringLiteral("Accessibility"));
        const auto children = accessibility.attribute(windows.first(), QStringLiteral("AXChildren")).toElements().value();
        QCOMPARE(accessibility.attribute(children.first(), QStringLiteral("AXRole")).toText(), QStringLiteral("AXTable"));
        // The four reads are AXWindows, AXTitle, AXChildren and AXRole; fetching the application
        // element does not count as one.
        QCOMPARE(accessibility.attributeReads(), 4);
        // Trust has been granted by now, so the null comes from the process identifier, which is
        // not that of the settings application.
        QVERIFY(accessibility.applicationElement(1).isNull());
    }

    // The inner block ends the platform's life before the last check, which finds the shared
    // workspace without running applications again. `ran` is declared outside it so that the
    // callback's reference outlives the scheduler holding the callback.
    void fakePlatformWiresTheCoreHooks()
    {
        bool ran = false;
        {
            FakePlatform platform;
            platform.workspace.setSystemSettingsRunning(true);
            // The expected list is in parentheses because the preprocessor would otherwise split
            // the macro's arguments at the commas inside the braces.
            QCOMPARE(Workspace::shared().runningApplications(),
                     (QList<RunningApplication>{{QStringLiteral("com.apple.systempreferences"), FakeAccessibility::settingsProcessIdentifier}}));
            MainQueue::after(0.45, [&] { ran = true; });
            platform.scheduler.advance(0.45);
            QVERIFY(ran);
        }
        QVERIFY(Workspace::shared().runningApplications().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_PlatformFakes)
#include "tst_PlatformFakes.moc"
