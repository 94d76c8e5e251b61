// The model's start-up options, navigation, toasts, notifications and change publication.

#include "AgentShelfStore.h"
#include "GrantLogStore.h"
#include "LaunchOptions.h"
#include "ModelHarness.h"
#include "NotificationCenter.h"
#include "PresetStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QtTest>

using namespace velmora;

using Destination = LaunchOptions::Destination;
Q_DECLARE_METATYPE(Destination)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Gives a row the exact column type: streaming a plain string into a std::optional<QString> column
// would fail Qt Test's type check.
std::optional<QString> text(const char *value)
{
    return QString::fromUtf8(value);
}

} // namespace

// Qt Test runs the private slots in order of declaration. The tests share no members, so each one
// can be run alone or moved.
class tst_AppModelCore : public QObject {
    Q_OBJECT

private slots:
    // Each argument list begins with a program name, as argv does. The expected pane and selection
    // are the raw texts after their options; nothing here checks that the pane or the path exists.
    void launchOptionsParse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<QString>>("language");
        QTest::addColumn<std::optional<QString>>("pane");
        QTest::addColumn<std::optional<QString>>("select");
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<bool>("pinned");

        const std::optional<QString> none;
        QTest::newRow("nothing") << QStringList{"/bin/lumaret"} << none << none << none << Destination::unchanged << false;
        QTest::newRow("language, stage and pin")
            << QStringList{"/bin/lumaret", "--lang", "ko", "--mode", "permissions", "--pane", "camera", "--pinned"}
            << text("ko") << text("camera") << none << Destination::permissionStage << true;
        // The repeated option must not replace the earlier one: "--pane camera" stays and "--pane
        // microphone" is ignored.
        QTest::newRow("first occurrence only")
            << QStringList{"x", "--pane", "camera", "--mode", "permissions", "--pane", "microphone"}
            << none << text("camera") << none << Destination::permissionStage << false;
        // This row and the next show that app modes depend on a selection: without one the
        // destination is the picker, with one it is that app's guide. The order of "--select" and
        // "--mode" does not matter.
        QTest::newRow("byApp without a selection") << QStringList{"x", "--mode", "byApp"} << none << none << none
                                                   << Destination::pickApp << false;
        QTest::newRow("apps with a selection") << QStringList{"x", "--select", "/A.app", "--mode", "apps"} << none
                                               << none << text("/A.app") << Destination::appGuide << false;
        QTest::newRow("selection and home") << QStringList{"x", "--select", "/A.app", "--mode", "home"} << none << none
                                            << text("/A.app") << Destination::home << false;
        // Both values are still reported. Only the destination has to choose between them, and it
        // chooses the guide over the stage.
        QTest::newRow("selection wins over pane without a mode")
            << QStringList{"x", "--pane", "camera", "--select", "/A.app"} << none << text("camera") << text("/A.app")
            << Destination::appGuide << false;
        QTest::newRow("byPermission without a pane") << QStringList{"x", "--mode", "byPermission"} << none << none
                                                     << none << Destination::pickPermission << false;
        // With no word after it, "--mode" gives no value, so the pane alone decides and leads to
        // the permission stage.
        QTest::newRow("mode last counts as absent") << QStringList{"x", "--pane", "camera", "--mode"} << none
                                                    << text("camera") << none << Destination::permissionStage << false;
        QTest::newRow("mode is case-sensitive") << QStringList{"x", "--mode", "Apps"} << none << none << none
                                                << Destination::unchanged << false;
        // Two cases in one row: "tlh" is not an accepted language, and the second "--lang" has
        // nothing after it. Neither yields a language, and the rest stays at its default.
        QTest::newRow("unknown or missing language") << QStringList{"x", "--lang", "tlh", "--lang"} << none << none
                                                     << none << Destination::unchanged << false;
        // The same word is read twice: "--pinned" becomes the pane's text and also sets the pin.
        // The parser therefore looks up each option on its own instead of skipping over used
        // values.
        QTest::newRow("a value is not consumed") << QStringList{"x", "--pane", "--pinned"} << none << text("--pinned")
                                                 << none << Destination::permissionStage << true;
    }

    void launchOptionsParse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<QString>, language);
        QFETCH(std::optional<QString>, pane);
        QFETCH(std::optional<QString>, select);
        QFETCH(Destination, destination);
        QFETCH(bool, pinned);

        const LaunchOptions options = LaunchOptions::parse(arguments);
        // Presence is compared first. QCOMPARE leaves the function on a mismatch, so the
        // dereference below is reached only when both sides hold a language.
        QCOMPARE(options.language.has_value(), language.has_value());
        if (language)
            QCOMPARE(options.language->rawValue(), *language);
        QCOMPARE(options.paneID, pane);
        QCOMPARE(options.selectPath, select);
        QCOMPARE(options.destination, destination);
        QCOMPARE(options.pinned, pinned);
    }

    // "$APP" stands for an application bundle in the scanned folder.
    void launchOptionsApplied_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<AppRoute::Kind>("route");
        QTest::addColumn<QString>("selectedPermission");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("appOnShelf");

        // Sets the baseline for the other rows: home, "accessibility" selected, unpinned and
        // English.
        QTest::newRow("no options") << QStringList{} << AppRoute::Kind::home << "accessibility" << false << "en" << false;
        QTest::newRow("Korean stage, pinned")
            << QStringList{"--lang", "ko", "--mode", "permissions", "--pane", "camera", "--pinned"}
            << AppRoute::Kind::permissionStage << "camera" << true << "ko" << false;
        // The selected app goes onto the shelf even though "--mode home" keeps its guide closed,
        // so shelving and routing are separate effects of one option.
        QTest::newRow("selection with home") << QStringList{"--select", "$APP", "--mode", "home"}
                                             << AppRoute::Kind::home << "accessibility" << false << "en" << true;
        QTest::newRow("selection opens its guide") << QStringList{"--select", "$APP", "--mode", "byApp"}
                                                   << AppRoute::Kind::appGuide << "accessibility" << false << "en" << true;
    }

    void launchOptionsApplied()
    {
        QFETCH(QStringList, options);
        QFETCH(AppRoute::Kind, route);
        QFETCH(QString, selectedPermission);
        QFETCH(bool, pinned);
        QFETCH(QString, language);
        QFETCH(bool, appOnShelf);

        ModelHarness harness;
        // The bundle's path is known only once the harness has its temporary home, which is why
        // the rows carry a placeholder.
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        // QFETCH made a local copy, so this edit leaves the row's own data alone.
        options.replaceInStrings(QStringLiteral("$APP"), app);
        AppModel &model = harness.start(options);

        QCOMPARE(model.route().kind(), route);
        if (route == AppRoute::Kind::appGuide)
            QCOMPARE(model.route().appPath(), app);
        QCOMPARE(model.selectedPermissionID(), selectedPermission);
        QCOMPARE(model.isPinned(), pinned);
        QCOMPARE(model.language().rawValue(), language);
        QVERIFY(model.languagePreference().isSystem());  // "--lang" holds for the run only
        QCOMPARE(model.isOnShelf(app), appOnShelf);
        // A route chosen at launch appears at once; only later navigation is animated.
        QCOMPARE(model.routeAnimation(), AnimationHint::none());
    }

    void goBack_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<AppRoute::Kind>("route");

        // Going back takes one step at a time: from a pinned guide or stage the first call removes
        // the pin and keeps the route, and a second call would leave it. The pickers have no such
        // extra step.
        QTest::newRow("pinned guide only unpins") << "guide" << true << AppRoute::Kind::appGuide;
        QTest::newRow("guide to the app picker") << "guide" << false << AppRoute::Kind::pickApp;
        QTest::newRow("pinned stage only unpins") << "stage" << true << AppRoute::Kind::permissionStage;
        QTest::newRow("stage to the permission picker") << "stage" << false << AppRoute::Kind::pickPermission;
        QTest::newRow("app picker to home") << "pickApp" << true << AppRoute::Kind::home;
        QTest::newRow("permission picker to home") << "pickPermission" << false << AppRoute::Kind::home;
        QTest::newRow("home stays") << "home" << true << AppRoute::Kind::home;
    }

    void goBack()
    {
        QFETCH(QString, start);
        QFETCH(bool, pinned);
        QFETCH(AppRoute::Kind, route);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        if (start == QLatin1String("guide"))
            model.openAppGuide(app);
        else if (start == QLatin1String("stage"))
            model.openPermissionStage(QStringLiteral("camera"));
        else if (start == QLatin1String("pickApp"))
            model.goToPickApp();
        else if (start == QLatin1String("pickPermission"))
            model.goToPickPermission();
        // Set after the navigation, because changing the route can itself clear the pin.
        model.setIsPinned(pinned);
        const AppRoute before = model.route();
        // Home is the one start where the pin survives. From the pinned app picker, for example,
        // one call both reaches home and unpins.
        const bool pinnedOnHome = start == QLatin1String("home") && pinned;

        model.goBack();
        QCOMPARE(model.route().kind(), route);
        QCOMPARE(model.isPinned(), pinnedOnHome);  // home changes nothing, not even the pin
        // Rows that only unpin keep their route, so they have no new route animation to check.
        if (model.route() != before)
            QCOMPARE(model.routeAnimation(), AnimationHint::easeOut(0.16));
    }

    // A stage can be entered with the pin kept, whereas going home drops it. Opening a stage also
    // moves the selected permission, here from the default to "microphone".
    void navigationUnpinsExceptIntoAStage()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        model.setIsPinned(true);
        model.openPermissionStage(QStringLiteral("microphone"));
        QVERIFY(model.isPinned());
        QCOMPARE(model.selectedPermissionID(), QStringLiteral("microphone"));
        model.goHome();
        QVERIFY(!model.isPinned());
        QCOMPARE(model.route(), AppRoute::home());
    }

    // Each flash is "seconds:text"; each check is "seconds:expected banner" ("-" for none).
    void toastTiming_data()
    {
        QTest::addColumn<QStringList>("flashes");
        QTest::addColumn<QStringList>("checks");

        QTest::newRow("one toast") << QStringList{"0:A"} << QStringList{"2.1:A", "2.2:-"};
        // The reset started at 0 s finds "A" still showing at 2.2 s and clears it, although "A"
        // was flashed again at 1 s. The repeat does not extend the toast.
        QTest::newRow("same text twice clears 2.2 s after the first")
            << QStringList{"0:A", "1:A"} << QStringList{"2.1:A", "2.2:-", "3.3:-"};
        // The reset of "A" comes due at 2.2 s but finds "B" and leaves it. "B" goes with its own
        // reset at 1 + 2.2 = 3.2 s.
        QTest::newRow("a newer text outlives the older reset")
            << QStringList{"0:A", "1:B"} << QStringList{"1:B", "2.2:B", "3.1:B", "3.2:-"};
    }

    void toastTiming()
    {
        QFETCH(QStringList, flashes);
        QFETCH(QStringList, checks);

        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // Starting the model may already have moved the clock, so the row's seconds count from
        // here and not from zero.
        const double start = harness.platform.scheduler.now();
        // The scheduler advances by a span, so the row's point in time is turned into the distance
        // still to go: from 1 s to 2.1 s it advances 1.1 s.
        const auto advanceTo = [&](double seconds) {
            harness.platform.scheduler.advance(start + seconds - harness.platform.scheduler.now());
        };
        // Flashes and checks are merged into one timeline, with the kind kept as a prefix: "1:B"
        // becomes the pair 1.0 and "flash:B" or "check:B".
        QList<QPair<double, QString>> events;
        for (const QString &flash : flashes)
            events.append({flash.section(':', 0, 0).toDouble(), QStringLiteral("flash:") + flash.section(':', 1)});
        for (const QString &check : checks)
            events.append({check.section(':', 0, 0).toDouble(), QStringLiteral("check:") + check.section(':', 1)});
        // The sort must be stable. Flashes were appended first, so at equal times, such as 1 s in
        // the last row, the flash of "B" comes before the check that expects it.
        std::stable_sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

        for (const auto &[seconds, event] : events) {
            advanceTo(seconds);
            const QString value = event.section(':', 1);
            if (event.startsWith(QLatin1String("flash:"))) {
                model.flashStatus(value);
                QCOMPARE(model.statusAnimation(), AnimationHint::easeInOut(0.16));
            } else {
                // An absent banner is turned into "-", the mark the rows use for none.
                QCOMPARE(model.statusBanner().value_or(QStringLiteral("-")), value);
            }
        }
        // Each row ends with the banner gone, so this checks the slower fade-out against the 0.16
        // s used when a toast appears.
        if (!model.statusBanner())
            QCOMPARE(model.statusAnimation(), AnimationHint::easeInOut(0.22));
    }

    void notifications_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<AppRoute::Kind>("route");

        // The empty variant is a placeholder for the URL of a bundle that exists only once the
        // test runs.
        QTest::newRow("open an app by URL") << Notifications::openApp << QVariant() << AppRoute::Kind::appGuide;
        // The payload's type decides: opening an app needs a URL and selecting a pane needs text.
        // A payload of another type leaves the route at home.
        QTest::newRow("open an app by text is dropped") << Notifications::openApp << QVariant(QStringLiteral("/x.app"))
                                                        << AppRoute::Kind::home;
        QTest::newRow("select a pane by text") << Notifications::selectPane << QVariant(QStringLiteral("camera"))
                                               << AppRoute::Kind::permissionStage;
        QTest::newRow("select a pane by number is dropped") << Notifications::selectPane << QVariant(7)
                                                            << AppRoute::Kind::home;
    }

    void notifications()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, object);
        QFETCH(AppRoute::Kind, route);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        if (!object.isValid())
            object = QVariant(QUrl::fromLocalFile(app));
        NotificationCenter::shared().post(name, object);
        QCOMPARE(model.route(), AppRoute::home());  // handled in a later turn
        // No time has to pass. The zero advance only gives the queued handling its turn.
        harness.advance(0);
        QCOMPARE(model.route().kind(), route);
    }

    void changesArePublishedOncePerOperation()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        // The spies are attached after the start, so signals from launching and scanning are not
        // counted.
        QSignalSpy changed(&model, &AppModel::changed);
        QSignalSpy routeChanged(&model, &AppModel::routeChanged);
        QSignalSpy pinnedChanged(&model, &AppModel::isPinnedChanged);

        model.openAppGuide(app);  // shelf, inspection, step, route: one changed()
        QCOMPARE(changed.count(), 1);
        QCOMPARE(routeChanged.count(), 1);
        model.openAppGuide(app);  // the same guide again: the shelf is saved but nothing changes
        QCOMPARE(routeChanged.count(), 1);
        model.setIsPinned(true);
        // Setting the value it already has must emit nothing, which keeps the count at 1.
        model.setIsPinned(true);
        QCOMPARE(pinnedChanged.count(), 1);
        changed.clear();
        model.goBack();  // unpins only
        model.goBack();  // leaves the guide
        QCOMPARE(changed.count(), 2);
        changed.clear();
        // The first call goes from the app picker to home and publishes once; the second finds
        // nothing to do.
        model.goBack();
        model.goBack();  // home: nothing
        QCOMPARE(changed.count(), 1);
    }

    // Work still queued in the executor or on the clock when the model goes away finds it gone
    // and does nothing: no field written, no pane opened, no further reading started.
    void workLeftBehindByAReleasedModelDoesNothing_data()
    {
        QTest::addColumn<QString>("operation");

        // Each name selects the branch below that leaves that kind of work waiting. The test then
        // requires something to be waiting, so a row cannot pass by being idle.
        for (const char *operation : {"scan", "declarations refresh", "signature read", "settings reading", "toast reset",
                                      "follow-up readings", "open after pinning", "pinned pane sync"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }

    void workLeftBehindByAReleasedModelDoesNothing()
    {
        QFETCH(QString, operation);

        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        harness.platform.workspace.setSystemSettingsRunning(true);  // no re-open after a cold start
        AppModel &model = harness.startScanned();
        model.openAppGuide(app);
        // Finishes what opening the guide started, so that the work waiting later comes from the
        // operation under test.
        harness.settle();
        const PermissionDefinition accessibility = *model.config()->permission(QStringLiteral("accessibility"));
        if (operation == QLatin1String("scan"))
            model.refreshCatalog(false);
        else if (operation == QLatin1String("declarations refresh"))
            model.reloadConfig();
        else if (operation == QLatin1String("signature read"))
            model.inspect(harness.makeApp(QStringLiteral("Other")));
        else if (operation == QLatin1String("settings reading"))
            model.pollSystemSettingsNow();
        else if (operation == QLatin1String("toast reset"))
            model.flashStatus(QStringLiteral("Hello"));
        else if (operation == QLatin1String("follow-up readings"))
            model.openSettings(accessibility);
        else if (operation == QLatin1String("open after pinning"))
            model.guideToSettings(accessibility, true);
        else if (operation == QLatin1String("pinned pane sync")) {
            model.setIsPinned(true);
            model.selectGuideStep(1, app, true);
        }
        // Something is waiting besides the one-second tick.
        QVERIFY(harness.platform.executor.pendingBackgroundJobs() > 0 || harness.platform.scheduler.pendingCount() > 1);
        // Taken before the release, since some operations may already have requested a page. Only
        // requests added afterwards would be wrong.
        const qsizetype requestedBefore = harness.platform.workspace.requestedUrls().size();

        // The reference "model" dangles from here on, so the checks below use the harness alone.
        harness.releaseModel();
        // The left-over jobs are really run, and then the clock passes their delays; merely
        // dropping the queues would prove nothing about callbacks that outlive the model.
        harness.settle();
        harness.advance(5.0);
        QCOMPARE(harness.platform.executor.pendingBackgroundJobs(), 0);
        QCOMPARE(harness.platform.executor.pendingMainThreadWork(), 0);
        // Zero also covers the one-second tick, which must not schedule itself again once the
        // model is gone.
        QCOMPARE(harness.platform.scheduler.pendingCount(), 0);
        QCOMPARE(harness.platform.workspace.requestedUrls().size(), requestedBefore);
    }

    void textLookup()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // An unknown key comes back as its own text, so a missing translation shows up on screen
        // instead of leaving a blank.
        QCOMPARE(model.t(QStringLiteral("no.such.key")), QStringLiteral("no.such.key"));
        QVERIFY(model.t(QStringLiteral("status.addedApps"), {3}).contains(QLatin1Char('3')));
        QCOMPARE(model.configSourceDescription(), model.t(QStringLiteral("config.sourceBundled")));
        // Counts entries of the bundled configuration, so adding or removing an app-triggered
        // permission there means changing this number.
        QCOMPARE(model.appTriggeredPermissions().size(), 5);
        QVERIFY(!model.dragPermissions().isEmpty());
    }

    void reloadMovesSelectionOffAMissingPermission()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        QCOMPARE(model.selectedPermissionID(), QStringLiteral("accessibility"));
        // Writes a user configuration that differs from its starting point only by lacking
        // "accessibility", the permission selected at that moment.
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            QJsonArray permissions;
            for (const QJsonValue &permission : root.value(QStringLiteral("permissions")).toArray())
                if (permission.toObject().value(QStringLiteral("id")) != QStringLiteral("accessibility"))
                    permissions.append(permission);
            root.insert(QStringLiteral("permissions"), permissions);
        });
        model.reloadConfig();
        QVERIFY(model.usingUserConfigOverride());
        // The selection must point at a permission that exists, so it moves to the first draggable
        // one of the configuration just loaded.
        QCOMPARE(model.selectedPermissionID(), model.dragPermissions().first().id);
        QCOMPARE(model.configSourceDescription(), model.t(QStringLiteral("config.sourceUser")));
    }

    void anInvalidUserCopyFallsBackWithAWarning()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // A copy, not a reference, so the later comparison is with the configuration as it was
        // before the reload.
        const std::optional<PresetConfig> bundled = model.config();
        // Opening a file for writing does not create its folder, so the folder has to come first.
        QVERIFY(QDir().mkpath(PresetStore::appSupportDirectory()));
        QFile user(PresetStore::userConfigURL());
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write("{ not json");
        user.close();

        model.reloadConfig();
        QVERIFY(model.configWarning());
        QVERIFY(!model.usingUserConfigOverride());
        QCOMPARE(model.config(), bundled);
    }

    // "blocked": a regular file stands where the application-support folder belongs.
    void editCustomPresets_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("creates and opens the copy") << false;
        QTest::newRow("the copy cannot be made") << true;
    }

    void editCustomPresets()
    {
        QFETCH(bool, blocked);
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        if (blocked) {
            // Creates only the parent, leaving the folder's own name free for the regular file. A
            // file in that place stops folder creation even for root, which a removed write
            // permission would not.
            QVERIFY(QDir().mkpath(QFileInfo(PresetStore::appSupportDirectory()).path()));
            QFile file(PresetStore::appSupportDirectory());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        model.editCustomPresets();
        const QList<QUrl> opened = harness.platform.workspace.requestedUrls();
        if (blocked) {
            QVERIFY(opened.isEmpty());
            QVERIFY(model.configWarning());
            // Formatting the message with an empty reason yields its fixed beginning. This works
            // as long as the reason stands at the end of the translated text.
            QVERIFY(model.configWarning()->startsWith(model.t(QStringLiteral("config.createError"), {QString()})));
        } else {
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(PresetStore::userConfigURL())});
            QVERIFY(QFile::exists(PresetStore::userConfigURL()));
            QCOMPARE(model.configWarning(), std::nullopt);
            QVERIFY(!model.usingUserConfigOverride());  // in use only after a reload
        }
    }

    void failedSavesKeepTheEditsInMemory()
    {
        ModelHarness harness;
        const QString app = harness.makeApp(QStringLiteral("Notes"));
        AppModel &model = harness.startScanned();
        QVERIFY(QDir().mkpath(QFileInfo(PresetStore::appSupportDirectory()).path()));
        QFile blocker(PresetStore::appSupportDirectory());
        QVERIFY(blocker.open(QIODevice::WriteOnly));

        // Two separate stores fail in turn, the shelf here and the grants in the next call. The
        // toast shows the later failure, while the warning line gathers both.
        model.pinToShelf(app);
        model.markGranted(QStringLiteral("camera"), {app});
        QVERIFY(model.isOnShelf(app));
        QVERIFY(model.grants().isMarked(QStringLiteral("camera"), app));
        QVERIFY(!QFile::exists(harness.grantsFile()));

        // Shown, naming each file and the reason, in the toast and the warning line.
        QVERIFY(model.statusBanner() && model.statusBanner()->contains(harness.grantsFile()));
        QVERIFY(model.statusBanner()->startsWith(model.t(QStringLiteral("status.saveFailed"), {harness.grantsFile(), QString()})));
        QVERIFY(model.configWarning());
        QVERIFY(model.configWarning()->contains(harness.grantsFile()));
        QVERIFY(model.configWarning()->contains(harness.shelfFile()));
        QVERIFY(model.configWarning()->contains(QStringLiteral("Cannot create the folder")));

        // Writable again: the next change writes every edit made meanwhile, and the warning goes.
        QVERIFY(blocker.remove());
        // Marking a grant does not touch the shelf, yet this one call must also write the pin that
        // failed earlier, along with the "camera" mark.
        model.markGranted(QStringLiteral("microphone"), {app});
        QCOMPARE(model.configWarning(), std::nullopt);
        // New stores read the files back from disk, so edits held only in the model's memory
        // cannot satisfy these checks.
        GrantLogStore grants(harness.grantsFile());
        QVERIFY(grants.load().isMarked(QStringLiteral("camera"), app));
        QVERIFY(grants.load().isMarked(QStringLiteral("microphone"), app));
        QVERIFY(AgentShelfStore(harness.shelfFile()).load().pinnedPaths.contains(app));
    }

    void clipboardHelpers_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<std::optional<QString>>("banner");
        QTest::addColumn<QString>("toastKey");  // when no banner is given

        QTest::newRow("path") << "path" << std::optional<QString>() << "status.copiedPath";
        QTest::newRow("prompt") << "prompt" << std::optional<QString>() << "status.copiedPrompt";
        // A banner supplied by the caller replaces the standard toast, so the key stays empty and
        // unused.
        QTest::newRow("prompt with its own banner") << "prompt" << text("Paste it into the agent") << "";
    }

    void clipboardHelpers()
    {
        QFETCH(QString, helper);
        QFETCH(std::optional<QString>, banner);
        QFETCH(QString, toastKey);

        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // The "&" and "%" would reveal any escaping or placeholder formatting on the way to the
        // clipboard; the text has to arrive unchanged.
        const QString written = helper == QLatin1String("path") ? QStringLiteral("/Applications/A & B.app")
                                                                 : QStringLiteral("Please ask for 100% access");
        if (helper == QLatin1String("path"))
            model.copyPath(written);
        else
            model.copyTriggerPrompt(written, banner);
        // Comparing the whole list also proves that there was exactly one write.
        QCOMPARE(harness.platform.pasteboard.writes(), QStringList{written});
        QCOMPARE(model.statusBanner(), banner ? banner : std::optional<QString>(model.t(toastKey)));
    }

    void languageChangeIsSavedAndApplied()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned({QStringLiteral("--lang"), QStringLiteral("ja")});
        QCOMPARE(model.language(), AppLanguage(AppLanguage::ja));
        // A preference set during the run takes over from the "--lang" value at once.
        model.setLanguagePreference(LanguagePreference::fixed(AppLanguage::es));
        QCOMPARE(model.language(), AppLanguage(AppLanguage::es));
        QCOMPARE(model.t(QStringLiteral("common.choose")), QStringLiteral("Elegir"));
        // Returning to the system preference gives English, the harness's system language, and not
        // the Japanese from the command line: the launch override does not come back.
        model.setLanguagePreference(LanguagePreference::system());
        QCOMPARE(model.language(), AppLanguage(AppLanguage::en));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(tst_AppModelCore)
#include "tst_AppModelCore.moc"
