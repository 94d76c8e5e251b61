// The model's catalogue scans, the inspection of the guided app, the agent shelf, drops and the
// open panel.

#include "AgentShelfStore.h"
#include "AppPath.h"
#include "CodeSignatureReader.h"
#include "L10n.h"
#include "DirectoryWatcher.h"
#include "ModelHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// A stand-in for the code-signing tool that names the bundle it was asked about, so that a test
// can tell whose signature reached the inspection.
const char *const fakeCodesign = R"(#!/bin/sh
for last; do :; done
name=$(basename "$last" .app)
case "$*" in
*--entitlements*) printf '<?xml version="1.0"?><plist version="1.0"><dict><key>entitlement.%s</key><true/></dict></plist>' "$name" ;;
*) echo "Authority=Signer of $name" >&2 ;;
esac
)";

// The extra day means daysFromNow(1) lies two days ahead; the rows depend on the order of the
// dates, not on their distance from today.
QDateTime daysFromNow(int days)
{
    // Ahead of the folders' birth times, which the file system sets to now.
    return QDateTime::currentDateTimeUtc().addDays(days + 1);
}

} // namespace

// Each test builds its own harness, so folders, shelf file and queues are not shared.
// startScanned() returns a model whose first scan has been applied; after that, settle() carries
// queued work through to the end, while the tests about late results run the two queues of the
// executor by hand.
class tst_AppModelCatalog : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row, also after a failed check, so the signing tool
    // set by one test cannot leak into the next.
    void cleanup() { CodeSignatureReader::resetToolSettingsForTesting(); }

    // Steps: "+Name" or "+Name@days" installs, "-Name" removes, "scan" rescans. After each rescan
    // the notice is checked against the next entry: an app name, "-" for none, "=" for the same
    // notice as before.
    void scanNotice_data()
    {
        QTest::addColumn<QStringList>("initialApps");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("notices");

        QTest::newRow("the first scan announces nothing") << QStringList{"Alpha", "Beta", "Gamma"} << QStringList{}
                                                          << QStringList{};
        QTest::newRow("the newest of two new apps") << QStringList{"Alpha"}
                                                    << QStringList{"+Older@1", "+Newer@2", "scan"} << QStringList{"Newer"};
        QTest::newRow("equal dates: the first by name") << QStringList{"Alpha"}
                                                        << QStringList{"+Zed@1", "+Bee@1", "scan"} << QStringList{"Bee"};
        // The second scan finds no change, and the notice must survive it rather than be cleared.
        QTest::newRow("nothing new keeps the earlier notice")
            << QStringList{"Alpha"} << QStringList{"+Beta", "scan", "scan"} << QStringList{"Beta", "="};
        // "New" means absent from the scan before, not never seen: the scan without Beta shows no
        // notice, and Beta's return is announced although it was there at the start.
        QTest::newRow("removed and back is new again")
            << QStringList{"Alpha", "Beta"} << QStringList{"-Beta", "scan", "+Beta", "scan"} << QStringList{"-", "Beta"};
    }

    void scanNotice()
    {
        QFETCH(QStringList, initialApps);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, notices);

        ModelHarness harness;
        for (const QString &name : initialApps)
            harness.makeApp(name);
        AppModel &model = harness.startScanned();
        QCOMPARE(model.apps().size(), initialApps.size());
        QVERIFY(!model.notice());

        std::optional<NewAppNotice> previous;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('+'))) {
                // "+Newer@2" splits into the name "Newer" and the days "2"; without an "@" the
                // days are empty and makeApp() gets a null date.
                const QString name = step.mid(1).section('@', 0, 0);
                const QString days = step.section('@', 1);
                harness.makeApp(name, {}, {}, days.isEmpty() ? QDateTime() : daysFromNow(days.toInt()));
            } else if (step.startsWith(QLatin1Char('-'))) {
                QVERIFY(QDir(harness.appsRoot() + QLatin1Char('/') + step.mid(1) + QStringLiteral(".app")).removeRecursively());
            } else {
                model.refreshCatalog(false);
                harness.settle();
                // Each "scan" step uses up one entry, so a row needs as many notices as scans.
                const QString expected = notices.takeFirst();
                if (expected == QLatin1String("-"))
                    QVERIFY(!model.notice());
                else if (expected == QLatin1String("="))
                    QCOMPARE(model.notice(), previous);
                else
                    QCOMPARE(model.notice() ? model.notice()->app.name : QString(), expected);
                // Kept after the checks, so that "=" on the next scan compares with the notice
                // this scan left behind.
                previous = model.notice();
            }
        }
    }

    // The watcher's change handler rescans: the change reaches it through the event loop, the
    // rescan follows the debounce, and that rescan may announce.
    void aNewAppInAWatchedFolderIsAnnounced()
    {
        ModelHarness harness;
        harness.makeApp(QStringLiteral("Alpha"));
        AppModel &model = harness.startScanned();
        harness.makeApp(QStringLiteral("Beta"));
        // Every attempt moves the simulated clock by one debounce period and then looks for the
        // notice. A single advance could come too early, because the debounce starts only once the
        // file system's change has been delivered.
        const auto announced = [&] {
            harness.advance(DirectoryWatcher::debounceSeconds);
            return model.notice().has_value();
        };
        // Spins the real event loop between attempts, which is what lets the watcher's signal
        // arrive.
        QTRY_VERIFY_WITH_TIMEOUT(announced(), 5000);
        QCOMPARE(model.notice()->app.name, QStringLiteral("Beta"));
        QCOMPARE(model.apps().size(), 2);
    }

    void overlappingScansBothApply()
    {
        ModelHarness harness;
        harness.makeApp(QStringLiteral("Alpha"));
        AppModel &model = harness.startScanned();
        QStringList events;
        // Connected after the first scan, so the events hold only what the two overlapping scans
        // cause.
        connect(&model, &AppModel::isScanningChanged, this,
                [&] { events.append(QStringLiteral("scanning:%1").arg(model.isScanning())); });
        connect(&model, &AppModel::appsChanged, this, [&] { events.append(QStringLiteral("apps:%1").arg(model.apps().size())); });

        model.refreshCatalog(false);
        // The first scan has now read the folder with Alpha alone, but its result still waits in
        // the main-thread queue.
        harness.platform.executor.runBackgroundJobs();
        harness.makeApp(QStringLiteral("Beta"));
        // Asked for while the first result is pending: the model is still scanning, so no second
        // "scanning:1" is recorded.
        model.refreshCatalog(false);
        harness.platform.executor.runBackgroundJobs();
        // Delivers both results in order. The first holds the same single app as before and so
        // adds no "apps" event; only the second does.
        harness.settle();

        // The first result ends the scanning state; the second, read after Beta arrived, still applies.
        QCOMPARE(events, (QStringList{"scanning:1", "scanning:0", "apps:2"}));
        QCOMPARE(model.apps().size(), 2);
        QVERIFY(!model.isScanning());
    }

    void inspectionKeepsOnlyTheCurrentSignature()
    {
        QTemporaryDir tools;
        const QString tool = tools.filePath(QStringLiteral("codesign"));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(fakeCodesign);
        script.close();
        // The reader starts the script as a program, which needs the execute permission.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CodeSignatureReader::setToolSettingsForTesting({tool, 10000});

        ModelHarness harness;
        const QString first = harness.makeApp(QStringLiteral("First"));
        const QString second = harness.makeApp(QStringLiteral("Second"));
        AppModel &model = harness.startScanned();

        model.inspect(first);
        QVERIFY(model.isInspecting());
        harness.platform.executor.runBackgroundJobs();  // First's signature is read, not yet applied
        // Replaces the inspected app while First's finished result is still queued, which sets up
        // the late arrival.
        model.inspect(second);
        harness.platform.executor.runMainThreadWork();  // First's result arrives late and is dropped
        QVERIFY(model.isInspecting());
        // The inspection already belongs to Second but has no entitlements yet;
        // "entitlement.First" here would mean that the stale result had been applied.
        QCOMPARE(model.inspection()->entitlementKeys, QStringList{});
        harness.settle();
        QVERIFY(!model.isInspecting());
        QCOMPARE(model.inspectedAppURL(), std::optional<QString>(second));
        QCOMPARE(model.inspection()->entitlementKeys, QStringList{QStringLiteral("entitlement.Second")});
        QVERIFY(model.inspection()->signingInfo.value_or(QString()).contains(QStringLiteral("Second")));

        // The same app under another spelling is already inspected: no second read.
        model.inspect(harness.appsRoot() + QStringLiteral("/../Applications/Second.app"));
        // An empty queue right after inspect(), with nothing run in between, shows that no job was
        // submitted at all.
        QCOMPARE(harness.platform.executor.pendingBackgroundJobs(), 0);
    }

    void pinningAHiddenAgentAndPinningAgain()
    {
        ModelHarness harness;
        const QString agent = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        AppModel &model = harness.startScanned();
        QVERIFY(model.isOnShelf(agent));

        model.removeFromShelf(agent);
        // Hiding twice must not list the path twice.
        model.removeFromShelf(agent);
        QCOMPARE(model.shelfState().hiddenPaths, QStringList{agent});
        QVERIFY(!model.isOnShelf(agent));

        // The trailing slash checks that paths are normalised before they are compared. Pinning
        // also takes the agent off the hidden list, so the state has one pin and nothing hidden.
        model.pinToShelf(agent + QStringLiteral("/"));
        QCOMPARE(model.shelfState(), (AgentShelfState{{agent}, {}}));
        QVERIFY(model.isOnShelf(agent));

        // With the file gone, finding it again below can only come from a new save, not from the
        // earlier pin.
        QVERIFY(QFile::remove(harness.shelfFile()));
        QSignalSpy shelfChanged(&model, &AppModel::shelfStateChanged);
        model.pinToShelf(agent);
        QCOMPARE(shelfChanged.count(), 0);
        QVERIFY(QFile::exists(harness.shelfFile()));  // saved even though nothing changed
        // Loads through a store of its own, so the comparison covers what is on disk and not just
        // what the model holds.
        QCOMPARE(AgentShelfStore(harness.shelfFile()).load(), model.shelfState());
    }

    void removingAPinnedAppThatIsNoAgentOnlyUnpins()
    {
        ModelHarness harness;
        const QString notes = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        model.pinToShelf(notes);
        QVERIFY(model.isOnShelf(notes));
        model.removeFromShelf(notes);
        // Unlike a detected agent, this app leaves no hidden entry behind: without its pin it
        // would not be on the shelf anyway.
        QCOMPARE(model.shelfState(), AgentShelfState());
        QVERIFY(!model.isOnShelf(notes));
    }

    void resetShowsTheDetectedAgentsAgain()
    {
        ModelHarness harness;
        const QString agent = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        const QString notes = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        // Changes both lists, one agent hidden and one ordinary app pinned, so that the reset has
        // to undo each of them.
        model.removeFromShelf(agent);
        model.pinToShelf(notes);

        model.resetShelfToAutoDetected();
        QCOMPARE(model.shelfState(), AgentShelfState());
        // Notes is not in the set: a pin puts an app on the shelf without making it an agent.
        QCOMPARE(model.agentAppIDs(), QSet<QString>{agent});
        QCOMPARE(model.statusBanner(), std::optional<QString>(L10n::tr(QStringLiteral("status.shelfReset"))));
    }

    // Items: app names ("Name" makes "Name.app"), "notes.txt" (a plain file) or nothing (cancel).
    void dropAndPanel_data()
    {
        QTest::addColumn<bool>("viaPanel");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<AppRoute::Kind>("route");
        QTest::addColumn<int>("toastCount");  // 0: no toast

        QTest::newRow("panel, one app") << true << QStringList{"Alpha"} << false << true << AppRoute::Kind::appGuide << 0;
        // One app leads to its guide; several have no single guide to open, so the route stays
        // home and a toast gives their number.
        QTest::newRow("panel, three apps") << true << QStringList{"Alpha", "Beta", "Gamma"} << false << true
                                           << AppRoute::Kind::home << 3;
        QTest::newRow("panel, one app, pinned") << true << QStringList{"Alpha"} << true << true
                                                << AppRoute::Kind::appGuide << 0;
        // The accepted column is compared only for drops, so its value has no effect in the panel
        // rows.
        QTest::newRow("panel cancelled") << true << QStringList{} << false << false << AppRoute::Kind::home << 0;
        // The pinned state matters for drops only: this drop stays home and shows a toast for its
        // one app, while the panel row with the same app opens the guide.
        QTest::newRow("drop, one app, pinned") << false << QStringList{"Alpha"} << true << true << AppRoute::Kind::home << 1;
        QTest::newRow("drop, one app") << false << QStringList{"Alpha"} << false << true << AppRoute::Kind::appGuide << 0;
        QTest::newRow("drop, a text file only") << false << QStringList{"notes.txt"} << false << false
                                                << AppRoute::Kind::home << 0;
        // The text file is ignored and not counted, so the drop behaves like one with a single app
        // instead of showing a toast.
        QTest::newRow("drop, an app and a text file") << false << QStringList{"notes.txt", "Alpha"} << false << true
                                                      << AppRoute::Kind::appGuide << 0;
    }

    void dropAndPanel()
    {
        QFETCH(bool, viaPanel);
        QFETCH(QStringList, items);
        QFETCH(bool, pinned);
        QFETCH(bool, accepted);
        QFETCH(AppRoute::Kind, route);
        QFETCH(int, toastCount);

        ModelHarness harness;
        QStringList paths;
        QStringList apps;
        // `paths` is what the user hands over, `apps` the part of it that should end up pinned.
        // Both are filled before the model starts, so its first scan sees the apps.
        for (const QString &item : items) {
            if (item.endsWith(QLatin1String(".txt"))) {
                paths.append(harness.home() + QLatin1Char('/') + item);
                // The temporary QFile closes at the end of the statement and leaves an empty file
                // behind.
                QFile(paths.last()).open(QIODevice::WriteOnly);
            } else {
                paths.append(harness.makeApp(item));
                apps.append(paths.last());
            }
        }
        AppModel &model = harness.startScanned();
        model.setIsPinned(pinned);
        if (viaPanel) {
            // Queued before the panel is shown, because the chooser answers on the spot. The row
            // without items queues an empty list, which is the same as cancelling.
            harness.platform.appChooser.enqueueAnswer(paths);
            model.chooseAppWithPanel();
            // value(0) gives a default request when the panel was never shown, so the comparisons
            // fail instead of reading past the list.
            const AppChooserRequest request = harness.platform.appChooser.requests().value(0);
            QCOMPARE(request.title, model.t(QStringLiteral("panel.chooseAppTitle")));
            QCOMPARE(request.prompt, model.t(QStringLiteral("common.choose")));
            QCOMPARE(request.startDirectory, QStringLiteral("/Applications"));
        } else {
            QCOMPARE(model.handleDrop(paths), accepted);
        }

        QCOMPARE(model.route().kind(), route);
        // Every app handed over is pinned, in the order given, whether or not a guide opens.
        QCOMPARE(model.shelfState().pinnedPaths, apps);
        // A count of 0 becomes no banner at all rather than a text that says zero.
        const std::optional<QString> toast = toastCount ? std::optional<QString>(model.t(QStringLiteral("status.addedApps"), {toastCount}))
                                                        : std::nullopt;
        QCOMPARE(model.statusBanner(), toast);
    }

    void scanResultsReachTheIconCache()
    {
        ModelHarness harness;
        const QString alpha = harness.makeApp(QStringLiteral("Alpha"));
        const QString beta = harness.makeApp(QStringLiteral("Beta"));
        // Declared before the model, whose callback refers to it, so that it outlives the model.
        QList<QStringList> prewarmed;
        AppModel::Environment environment;
        environment.accessibility = &harness.platform.accessibility;
        environment.scheduler = &harness.platform.scheduler;
        // With this executor the first scan is complete when the constructor returns, so the check
        // below needs no settle().
        environment.executor = &harness.platform.immediateExecutor;
        environment.appRoots = QStringList{harness.appsRoot()};
        environment.prewarmIcons = [&](const QStringList &paths) { prewarmed.append(paths); };
        AppModel model(environment);
        // Exactly one call is expected, with both paths together and Alpha first.
        QCOMPARE(prewarmed, (QList<QStringList>{{alpha, beta}}));
    }
};

// The tests need an event loop but no windows, so a QCoreApplication is enough and no display is
// required.
QTEST_GUILESS_MAIN(tst_AppModelCatalog)
#include "tst_AppModelCatalog.moc"
