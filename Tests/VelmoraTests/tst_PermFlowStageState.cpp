// The permission stage's derived lists, its content card, its selection rules and the look of
// its tiles, as pure functions of the model and the stage's own state.

#include "DarkAppTileState.h"
#include "L10n.h"
#include "PermFlowFixture.h"
#include "PermissionStageState.h"

#include <QtTest>

using namespace velmora;

// The tables below carry these enums in typed columns. The aliases Card, Badge and Rim name the
// same types, so QFETCH can use the short names.
Q_DECLARE_METATYPE(PermissionRosterScope)
Q_DECLARE_METATYPE(PermissionStageState::ContentCard)
Q_DECLARE_METATYPE(PermissionStageState::LiveControl)
Q_DECLARE_METATYPE(DarkAppTileState::Badge)
Q_DECLARE_METATYPE(DarkAppTileState::Rim)

namespace {

using Card = PermissionStageState::ContentCard;
using Badge = DarkAppTileState::Badge;
using Rim = DarkAppTileState::Rim;
const auto agents = PermissionRosterScope::agents;
const auto allApps = PermissionRosterScope::allApps;

// Sets the three inputs that the tests vary and leaves the rest of the view state at its defaults.
PermissionStageViewState view(PermissionRosterScope scope, const QString &search, const QSet<QString> &selected = {})
{
    PermissionStageViewState state;
    state.rosterScope = scope;
    state.searchText = search;
    state.selectedIDs = selected;
    return state;
}

// Takes the paths as ids unchanged. dragURLs asks app(url).id() instead, so it does not rely on an
// id being equal to the stored URL.
QSet<QString> idSet(const QStringList &paths)
{
    return QSet<QString>(paths.cbegin(), paths.cend());
}

// Builds an app from its path alone: "/Applications/A.app" has the last segment "A.app", and the
// part before the first dot gives the name "A".
InstalledApp app(const QString &url)
{
    InstalledApp result;
    result.url = url;
    result.name = url.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return result;
}

} // namespace

// The tests go from the model to the tile. Most prepare a fixture with marks or a read of the
// settings window, call PermissionStageState::build with a scope, a search and a selection, and
// compare the lists, texts and flags that come back. dragURLs and selectAll are tested on plain
// app lists without a model, and DarkAppTileState::derive is given its flags directly. Since state
// is built from its inputs, marks and reads must be in place before the build.
class tst_PermFlowStageState : public QObject {
    Q_OBJECT

private slots:
    // The roster per scope, filtered by the trimmed search in name or bundle id, order kept.
    void displayedApps_data()
    {
        QTest::addColumn<PermissionRosterScope>("scope");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("agents") << agents << "" << QStringList{"ChatGPT", "Claude", "Codex"};
        QTest::newRow("all apps") << allApps << "" << QStringList{"ChatGPT", "Claude", "Codex", "Notes", "Tool"};
        // Trimming leaves "cL", which matches Claude whatever the case and neither of the other
        // two agents.
        QTest::newRow("spaces around, any case") << agents << "  cL \t" << QStringList{"Claude"};
        // After trimming, the search is empty, and an empty search filters nothing.
        QTest::newRow("spaces only: everything") << allApps << "   " << QStringList{"ChatGPT", "Claude", "Codex", "Notes", "Tool"};
        // None of the names contains "com.", so these three are found by their bundle ids.
        QTest::newRow("bundle ids too") << allApps << "com." << QStringList{"ChatGPT", "Claude", "Notes"};
        QTest::newRow("no bundle id: the name only") << allApps << "tool" << QStringList{"Tool"};
        // If a line break were trimmed like the spaces and tab above, the search would be empty
        // and list everything. It is kept as text, and nothing matches it.
        QTest::newRow("a line break is text") << allApps << "\n" << QStringList{};
        // The scope applies as well as the search: Notes matches the text but is not an agent.
        QTest::newRow("agents only") << agents << "notes" << QStringList{};
    }
    void displayedApps()
    {
        QFETCH(PermissionRosterScope, scope);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        PermFlowFixture fixture;
        const PermissionStageState state =
            PermissionStageState::build(fixture.model(), QStringLiteral("accessibility"), view(scope, search));
        QCOMPARE(fixture.names(state.displayedApps), expected);
        QStringList tiles;
        // The tiles must mirror displayedApps one for one and in the same order, so their names
        // are checked against the same expected list.
        for (const StageTileState &tile : state.tiles)
            tiles.append(tile.app.name);
        QCOMPARE(tiles, expected);
    }

    // Selections hidden by the search or the other scope stay selected but are not in the list,
    // the batch or its headline; the bottom bar counts every selected identity.
    void selectionWithHiddenApps_data()
    {
        QTest::addColumn<PermissionRosterScope>("scope");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("selectedApps");
        QTest::addColumn<QString>("headlineKey");
        QTest::addColumn<QString>("headlineArgument");
        // Notes is not among the agents shown, so selectedCount is 3 while the list, the batch and
        // the headline hold 2.
        QTest::newRow("one of three hidden by the search")
            << agents << "c" << QStringList{"ChatGPT", "Codex", "Notes"} << QStringList{"ChatGPT", "Codex"}
            << "permFlow.batchSelected" << "2";
        // Two are selected but one is shown, and a single visible selection is named in the
        // headline, not counted.
        QTest::newRow("the other scope's app") << agents << "" << QStringList{"Notes", "Claude"} << QStringList{"Claude"}
                                               << "permFlow.batchSingle" << "Claude";
        // The headline keeps its "selected" form with a count of 0, since a selection exists even
        // though none of it is shown.
        QTest::newRow("all hidden") << agents << "zzz" << QStringList{"Claude"} << QStringList{} << "permFlow.batchSelected"
                                    << "0";
    }
    void selectionWithHiddenApps()
    {
        QFETCH(PermissionRosterScope, scope);
        QFETCH(QString, search);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, selectedApps);
        QFETCH(QString, headlineKey);
        QFETCH(QString, headlineArgument);
        PermFlowFixture fixture;
        const PermissionStageState state = PermissionStageState::build(
            fixture.model(), QStringLiteral("accessibility"), view(scope, search, idSet(fixture.paths(selected))));
        QCOMPARE(fixture.names(state.selectedApps), selectedApps);
        // Compares with everything selected, hidden apps included, and not with the visible part
        // in selectedApps.
        QCOMPARE(state.selectedCount, selected.size());
        // The keys ending in "Single" take an app's name and the others a number, so the text
        // column is converted to match the key.
        const FormatArgs args = headlineKey.endsWith(QLatin1String("Single")) ? FormatArgs{headlineArgument}
                                                                             : FormatArgs{headlineArgument.toInt()};
        QCOMPARE(state.batchHeadline, fixture.model().t(headlineKey, args));
        // With all selections hidden, this test makes no claim about what the batch holds.
        if (!selectedApps.isEmpty())
            QCOMPARE(fixture.names(state.batchSet), selectedApps);
    }

    // Without a selection the headline counts what is left to drag, or names the one app.
    void batchHeadline_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("protectedSelected");
        QTest::newRow("nothing granted") << "" << QStringList{} << QStringList{} << "permFlow.batchAll" << "3" << 0;
        // One of three agents is marked, so 2 are pending. A single mark is enough to switch from
        // the "all" wording to the "pending" one.
        QTest::newRow("one granted") << "" << QStringList{"Claude"} << QStringList{} << "permFlow.batchPending" << "2" << 0;
        // When exactly one app is left, its name replaces the count.
        QTest::newRow("one left") << "" << QStringList{"Claude", "Codex"} << QStringList{} << "permFlow.batchSingle"
                                  << "ChatGPT" << 0;
        // Nothing is left to drag, and the wording stays "pending" with 0. The "all" wording below
        // goes with an empty list, where nothing is protected either.
        QTest::newRow("all protected") << "" << QStringList{"ChatGPT", "Claude", "Codex"} << QStringList{}
                                       << "permFlow.batchPending" << "0" << 0;
        QTest::newRow("nothing shown") << "zzz" << QStringList{} << QStringList{} << "permFlow.batchAll" << "0" << 0;
        QTest::newRow("two selected") << "" << QStringList{} << QStringList{"Codex", "ChatGPT"} << "permFlow.batchSelected"
                                      << "2" << 0;
        // An explicit selection counts the protected Claude too, hence 2, and the subtitle warns
        // about that 1.
        QTest::newRow("a protected selection") << "" << QStringList{"Claude"} << QStringList{"Claude", "Codex"}
                                               << "permFlow.batchSelected" << "2" << 1;
    }
    void batchHeadline()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, selected);
        QFETCH(QString, key);
        QFETCH(QString, argument);
        QFETCH(int, protectedSelected);
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        if (!marked.isEmpty())
            model.markGranted(QStringLiteral("accessibility"), fixture.paths(marked));
        const PermissionStageState state = PermissionStageState::build(
            model, QStringLiteral("accessibility"), view(agents, search, idSet(fixture.paths(selected))));
        const FormatArgs args = key.endsWith(QLatin1String("Single")) ? FormatArgs{argument} : FormatArgs{argument.toInt()};
        QCOMPARE(state.batchHeadline, model.t(key, args));
        QCOMPARE(state.selectedProtectedCount, protectedSelected);
        // The override exists exactly when a protected app is selected, so it is dereferenced
        // below in that case alone.
        QCOMPARE(state.batchSubtitleOverride.has_value(), protectedSelected > 0);
        if (protectedSelected > 0)
            QCOMPARE(*state.batchSubtitleOverride, model.t(QStringLiteral("permFlow.batchProtectedWarning"), {protectedSelected}));
    }

    // What the stage shows above its grid, and what its bars offer.
    void contentCard_data()
    {
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("switchedOff");  // read as listed but off in the Accessibility pane
        QTest::addColumn<QStringList>("selected");
        // Differs from permissionID in the last row, where the stage falls back to another
        // permission.
        QTest::addColumn<QString>("shownPermission");
        QTest::addColumn<Card>("card");
        QTest::addColumn<bool>("allGranted");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<int>("grantedCount");
        const QStringList none;
        QTest::newRow("apps to drag") << "accessibility" << "" << none << none << none << "accessibility" << Card::batchDrag
                                      << false << true << 0;
        // An empty list must not pass as "all granted", although no shown app is ungranted. There
        // is nothing to select either.
        QTest::newRow("nothing shown") << "accessibility" << "zzz" << none << none << none << "accessibility" << Card::none
                                       << false << false << 0;
        QTest::newRow("all granted") << "accessibility" << "" << QStringList{"ChatGPT", "Claude", "Codex"} << none << none
                                     << "accessibility" << Card::allGrantedSafe << true << true << 3;
        // Codex is listed but off, which protects it from being dragged without granting it. The
        // card therefore says that all is done, while allGranted is false and the count stays at
        // 2.
        QTest::newRow("all protected, one only listed")
            << "accessibility" << "" << QStringList{"ChatGPT", "Claude"} << QStringList{"Codex"} << none << "accessibility"
            << Card::allGrantedSafe << false << true << 2;
        // The selection overrides the finished card: the batch card returns even though all three
        // apps are granted.
        QTest::newRow("a selection of granted apps") << "accessibility" << "" << QStringList{"ChatGPT", "Claude", "Codex"}
                                                     << none << QStringList{"Claude"} << "accessibility" << Card::batchDrag
                                                     << true << true << 3;
        QTest::newRow("trigger permission") << "camera" << "" << none << none << none << "camera" << Card::trigger << false
                                            << false << 0;
        // The trigger card does not depend on the apps shown, so an empty search result leaves it
        // in place, unlike the drag permission above.
        QTest::newRow("trigger, nothing shown") << "camera" << "zzz" << none << none << none << "camera" << Card::trigger
                                                << false << false << 0;
        // An id that the configuration does not know falls back to the first drag permission
        // instead of leaving the stage empty.
        QTest::newRow("unknown id: the first drag permission")
            << "nope" << "" << none << none << none << "accessibility" << Card::batchDrag << false << true << 0;
    }
    void contentCard()
    {
        QFETCH(QString, permissionID);
        QFETCH(QString, search);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, switchedOff);
        QFETCH(QStringList, selected);
        QFETCH(QString, shownPermission);
        QFETCH(Card, card);
        QFETCH(bool, allGranted);
        QFETCH(bool, selectAll);
        QFETCH(int, grantedCount);
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        // The pane is read just for rows that need it, so the other rows carry no reading from the
        // settings window.
        if (!switchedOff.isEmpty()) {
            QStringList rows;
            for (const QString &name : switchedOff)
                rows.append(name + QStringLiteral(":off"));
            fixture.readSettingsWindow(QStringLiteral("Accessibility"), rows);
        }
        // Marks go to the permission that the stage ends up showing, because its grants are the
        // ones read back.
        if (!marked.isEmpty())
            model.markGranted(shownPermission, fixture.paths(marked));
        const PermissionStageState state =
            PermissionStageState::build(model, permissionID, view(agents, search, idSet(fixture.paths(selected))));
        // Must come before the next line, which dereferences the permission.
        QVERIFY(state.permission);
        QCOMPARE(state.permission->id, shownPermission);
        QCOMPARE(state.contentCard, card);
        QCOMPARE(state.allDisplayedGranted, allGranted);
        QCOMPARE(state.showsSelectAll, selectAll);
        QCOMPARE(state.grantedCount, grantedCount);
    }

    // Without any configuration the stage has no permission and shows no card.
    void noPermission()
    {
        ModelHarness harness;
        // With an empty list there is no first drag permission to fall back to either, so even a
        // well-known id finds nothing.
        ModelHarness::writeUserConfig([](QJsonObject &root) { root.insert(QStringLiteral("permissions"), QJsonArray()); });
        AppModel &model = harness.startScanned();
        const PermissionStageState state = PermissionStageState::build(model, QStringLiteral("accessibility"), view(agents, ""));
        QVERIFY(!state.permission);
        QCOMPARE(state.contentCard, Card::none);
        QVERIFY(!state.showsSelectAll);
        QCOMPARE(state.grantedCount, 0);
    }

    // The footer's count reads marks only, over the roster shown (not the search).
    void grantedCountIsMarksOverTheRoster()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        model.markGranted(QStringLiteral("accessibility"), fixture.paths({"Claude", "Notes"}));
        // Codex is read as switched on and counts along with the marks, in contrast to an app that
        // is listed but off.
        fixture.readSettingsWindow(QStringLiteral("Accessibility"), {QStringLiteral("Codex:on")});
        // Claude and Codex make 2, although the search hides all tiles.
        QCOMPARE(PermissionStageState::build(model, QStringLiteral("accessibility"), view(agents, "zzz")).grantedCount, 2);
        // The wider scope adds Notes, which makes 3.
        QCOMPARE(PermissionStageState::build(model, QStringLiteral("accessibility"), view(allApps, "")).grantedCount, 3);
    }

    void liveControl_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<PermissionStageState::LiveControl>("control");
        // Without trust the stage offers the button that asks for it, and no window is read in
        // this row.
        QTest::newRow("untrusted") << false << "" << PermissionStageState::LiveControl::enableButton;
        QTest::newRow("reading this pane") << true << "Accessibility" << PermissionStageState::LiveControl::detecting;
        // Trust is there, but the pane being read belongs to another permission, so the
        // accessibility stage shows neither the button nor the detecting state.
        QTest::newRow("reading another pane") << true << "Camera" << PermissionStageState::LiveControl::none;
    }
    void liveControl()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, windowTitle);
        QFETCH(PermissionStageState::LiveControl, control);
        PermFlowFixture fixture;
        if (!windowTitle.isEmpty())
            fixture.readSettingsWindow(windowTitle, {});
        // Set after the window is read, so the row's trust value is the one in force when the
        // model refreshes.
        fixture.harness.platform.accessibility.setTrusted(trusted);
        fixture.model().refreshAccessibilityTrustAndPoll();
        // Lets the refresh finish before the state is built from the model.
        fixture.harness.settle();
        QCOMPARE(PermissionStageState::build(fixture.model(), QStringLiteral("accessibility"), view(agents, "")).liveControl,
                 control);
    }

    // A drag from a tile carries the selection in display order only when the tile is one of at
    // least two selected; the stored URLs are handed over as they are.
    void dragURLs_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        // The double slash in b is deliberate: a result with a tidied path would not equal the
        // stored URL. x is not in the displayed list.
        const QString a = "/Applications/A.app", b = "/Applications//B.app", c = "/Applications/C.app", x = "/Other/X.app";
        // Selected as c then a and started from c, the drag still carries a first, because the
        // order comes from the displayed list.
        QTest::newRow("selection in display order") << QStringList{c, a} << c << QStringList{a, c};
        // x is selected but not displayed, so it is left out and the two visible apps remain.
        QTest::newRow("hidden selections stay behind") << QStringList{a, b, x} << b << QStringList{a, b};
        QTest::newRow("the only selection") << QStringList{b} << b << QStringList{b};
        // Starting from a tile outside the selection drags that tile alone and ignores the two
        // that are selected.
        QTest::newRow("an unselected tile") << QStringList{a, c} << b << QStringList{b};
        QTest::newRow("no selection") << QStringList{} << a << QStringList{a};
    }
    void dragURLs()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        const QList<InstalledApp> displayed{app("/Applications/A.app"), app("/Applications//B.app"), app("/Applications/C.app")};
        QSet<QString> ids;
        // The selection is keyed by id while the result is made of URLs, so the ids are taken from
        // apps built the same way as the displayed ones.
        for (const QString &url : selected)
            ids.insert(app(url).id());
        QCOMPARE(PermissionStageState::dragURLs(displayed, ids, app(start)), expected);
    }

    // Select all selects exactly the displayed apps, or clears everything once they all are.
    void selectAll_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList{} << QStringList{"/A.app", "/B.app"};
        QTest::newRow("some") << QStringList{"/A.app"} << QStringList{"/A.app", "/B.app"};
        // The selection is replaced, not added to: X is not displayed and does not survive.
        QTest::newRow("a hidden one is dropped") << QStringList{"/X.app"} << QStringList{"/A.app", "/B.app"};
        QTest::newRow("all") << QStringList{"/A.app", "/B.app"} << QStringList{};
        // Both displayed apps are selected, so this is the clearing case, and it clears the hidden
        // X as well.
        QTest::newRow("all, and a hidden one") << QStringList{"/A.app", "/B.app", "/X.app"} << QStringList{};
    }
    void selectAll()
    {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, expected);
        // Compared as sets, so the order of selection plays no part.
        QCOMPARE(PermissionStageState::selectAll({app("/A.app"), app("/B.app")}, idSet(selected)), idSet(expected));
    }

    // The tile's look for what the stage tells it.
    void tileState_data()
    {
        QTest::addColumn<bool>("dragSupported");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("dragging");
        // A plain int lets -1 stand for "no reason", which the enum has no value for. The test
        // turns it back into an optional.
        QTest::addColumn<int>("protection");  // a DragProtectionReason::Kind, or -1 for none
        QTest::addColumn<bool>("draggable");
        QTest::addColumn<Badge>("badge");
        QTest::addColumn<Rim>("rim");
        QTest::addColumn<QString>("helpKey");
        using Kind = DragProtectionReason::Kind;
        const int none = -1;
        QTest::newRow("free to drag") << true << false << false << false << none << true << Badge::none << Rim::neutral
                                      << "permFlow.tileHelpDrag";
        // No protection reason is given, yet the tile is not draggable: the permission itself does
        // not support dragging.
        QTest::newRow("trigger permission") << false << false << false << false << none << false << Badge::none
                                            << Rim::neutral << "permFlow.tileHelpTrigger";
        QTest::newRow("marked granted") << true << false << true << false << int(Kind::markedGranted) << false
                                        << Badge::granted << Rim::emerald << "permFlow.tileHelpMarkedGranted";
        QTest::newRow("switched on") << true << false << true << false << int(Kind::liveEnabled) << false << Badge::granted
                                     << Rim::emerald << "permFlow.tileHelpLiveEnabled";
        QTest::newRow("listed but off") << true << false << false << false << int(Kind::disabledInList) << false
                                        << Badge::disabledInList << Rim::amber << "permFlow.tileHelpDisabledInList";
        // Granted and listed as off at once: the badge follows the grant, while the rim and the
        // help text follow the reason.
        QTest::newRow("listed but off, yet granted") << true << false << true << false << int(Kind::disabledInList)
                                                     << false << Badge::granted << Rim::amber
                                                     << "permFlow.tileHelpDisabledInList";
        // Not granted itself, but covered by another permission. It gets the emerald rim of a
        // granted tile with a badge of its own.
        QTest::newRow("covered") << true << false << false << false << int(Kind::coveredByPermission) << false
                                 << Badge::covered << Rim::emerald << "permFlow.tileHelpCoveredBy";
        // Selection wins the rim, white over emerald, and leaves the badge and the help text
        // alone.
        QTest::newRow("selected and granted") << true << true << true << false << int(Kind::markedGranted) << false
                                              << Badge::granted << Rim::white << "permFlow.tileHelpMarkedGranted";
        // The white rim appears while dragging even without a selection, and the tile still counts
        // as draggable.
        QTest::newRow("dragging") << true << false << false << true << none << true << Badge::none << Rim::white
                                  << "permFlow.tileHelpDrag";
    }
    void tileState()
    {
        QFETCH(bool, dragSupported);
        QFETCH(bool, selected);
        QFETCH(bool, granted);
        QFETCH(bool, dragging);
        QFETCH(int, protection);
        QFETCH(bool, draggable);
        QFETCH(Badge, badge);
        QFETCH(Rim, rim);
        QFETCH(QString, helpKey);
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        std::optional<DragProtectionReason> reason;
        // Each reason comes from its own factory function, and the covering one also needs a
        // permission id, so the Kind alone would not be enough. The default leaves the optional
        // empty for -1.
        switch (protection) {
        case int(DragProtectionReason::Kind::markedGranted):
            reason = DragProtectionReason::markedGranted();
            break;
        case int(DragProtectionReason::Kind::liveEnabled):
            reason = DragProtectionReason::liveEnabled();
            break;
        case int(DragProtectionReason::Kind::disabledInList):
            reason = DragProtectionReason::disabledInList();
            break;
        case int(DragProtectionReason::Kind::coveredByPermission):
            reason = DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"));
            break;
        default:
            break;
        }
        const DarkAppTileState state = DarkAppTileState::derive(model, dragSupported, selected, granted, dragging, reason);
        QCOMPARE(state.draggable, draggable);
        QCOMPARE(state.badge, badge);
        QCOMPARE(state.rim, rim);
        // The "covered" text alone takes an argument, the localized title of the covering
        // permission. The other texts are looked up as they stand.
        const QString expectedHelp =
            protection == int(DragProtectionReason::Kind::coveredByPermission)
                ? model.t(helpKey, {model.config()->permission(QStringLiteral("screenRecording"))->localizedTitle(model.language())})
                : L10n::tr(helpKey, model.language());
        QCOMPARE(state.helpText, expectedHelp);
    }

    // A covering permission the configuration does not know still gets a title.
    void coveredByUnknownPermission()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        // The id "gone" is not in the configuration, so there is no localized title to look up.
        const DarkAppTileState state = DarkAppTileState::derive(model, true, false, false, false,
                                                                DragProtectionReason::coveredByPermission(QStringLiteral("gone")));
        // The id itself stands in for the title, which keeps the sentence complete.
        QCOMPARE(state.helpText, model.t(QStringLiteral("permFlow.tileHelpCoveredBy"), {QStringLiteral("gone")}));
    }
};

QTEST_MAIN(tst_PermFlowStageState)
#include "tst_PermFlowStageState.moc"
