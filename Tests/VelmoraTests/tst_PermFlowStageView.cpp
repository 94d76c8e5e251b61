// The permission stage as a person uses it: tile clicks, select all, drops accepted and refused,
// resetting marks, the permission switcher, Escape, the tile menu, the roster popover, and the
// grid kept in place across polls, selections and searches.

#include "AppMenuCommands.h"
#include "BatchHeroDragCard.h"
#include "DarkAppTile.h"
#include "DarkManageRosterPopover.h"
#include "DragEventLoop.h"
#include "FooterActionButton.h"
#include "OneLineLabel.h"
#include "L10n.h"
#include "ManageRosterRow.h"
#include "MultiAppDragRegionView.h"
#include "PermFlowFixture.h"
#include "PermissionStageBottomBar.h"
#include "PermissionStageTopBar.h"
#include "PermissionStageView.h"
#include "PermissionSwitcher.h"
#include "PlainTextButton.h"
#include "RootDrop.h"
#include "RootView.h"
#include "RosterControlBar.h"
#include "RosterSearchField.h"
#include "ScopePill.h"
#include "ScopePillBar.h"
#include "SelectAllButton.h"
#include "StageAppGrid.h"
#include "TopChromeCapsuleButton.h"
#include "TriggerPromptBox.h"
#include "TriggerSection.h"
#include "OpenSettingsButton.h"
#include "WindowPinButton.h"
#include "PrimaryMenuButton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

using namespace velmora;

namespace {

// A click (or another button) at the middle of `target`, delivered through its window as the
// pointer would, so that the widget under the pointer (a tile's drag region) receives it.
void click(QWidget *target, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), button, {}, target->mapTo(window, target->rect().center()));
}

// A press moved far enough to start a drag, then released: offscreen the drag ends at once, refused.
void dragAway(QWidget *target)
{
    QWidget *window = target->window();
    const QPoint start = target->mapTo(window, target->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window->windowHandle(), start + QPoint(30, 0));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, start + QPoint(30, 0));
}

// The stage of one permission in a window of its own, on the fixture's model.
struct StageFixture {
    explicit StageFixture(const QString &permissionID = QStringLiteral("accessibility"),
                          const std::function<void(QJsonObject &root)> &editConfig = {})
        : fixture(editConfig)
    {
        fixture.model().openPermissionStage(permissionID);
        stage = std::make_unique<PermissionStageView>(fixture.model(), permissionID);
        stage->resize(820, 560);
        stage->show();
        if (!QTest::qWaitForWindowExposed(stage.get()))
            qWarning("the stage did not show");
    }

    AppModel &model() { return fixture.model(); }
    QString path(const QString &name) const { return fixture.pathOf.value(name); }
    DarkAppTile *tile(const QString &name) const { return stage->grid()->tile(path(name)); }
    // Lets the queued syncs run.
    void settle()
    {
        fixture.harness.settle();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList selectedNames() const
    {
        QStringList names = fixture.names(QStringList(stage->viewState().selectedIDs.cbegin(),
                                                      stage->viewState().selectedIDs.cend()));
        names.sort();
        return names;
    }
    QStringList marked(const QString &permissionID)
    {
        const QSet<QString> paths = fixture.model().grants().markedPaths(permissionID);
        QStringList names = fixture.names(QStringList(paths.cbegin(), paths.cend()));
        names.sort();
        return names;
    }

    PermFlowFixture fixture;
    std::unique_ptr<PermissionStageView> stage;
};

QStringList actionKeys(const QMenu *menu)
{
    QStringList keys;
    for (const QAction *action : menu->actions())
        keys.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return keys;
}

} // namespace

class tst_PermFlowStageView : public QObject {
    Q_OBJECT

private slots:
    // On a drag permission a click toggles the selection; on a trigger permission it copies the
    // prompt (when there is one) and launches the app once, leaving the selection alone.
    void tileClick_data()
    {
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<bool>("withPrompt");
        QTest::newRow("drag permission") << "accessibility" << true;
        QTest::newRow("trigger permission with a prompt") << "camera" << true;
        QTest::newRow("trigger permission without one") << "camera" << false;
    }
    void tileClick()
    {
        QFETCH(QString, permissionID);
        QFETCH(bool, withPrompt);
        std::function<void(QJsonObject &)> editConfig;
        if (!withPrompt) {
            editConfig = [](QJsonObject &root) {
                QJsonArray permissions = root.value(QStringLiteral("permissions")).toArray();
                for (qsizetype i = 0; i < permissions.size(); ++i) {
                    QJsonObject permission = permissions.at(i).toObject();
                    if (permission.value(QStringLiteral("id")).toString() == QLatin1String("camera")) {
                        permission.remove(QStringLiteral("triggerPrompt"));
                        permissions.replace(i, permission);
                    }
                }
                root.insert(QStringLiteral("permissions"), permissions);
            };
        }
        StageFixture f(permissionID, editConfig);
        const auto definition = *f.model().config()->permission(permissionID);
        const auto prompt = definition.localizedEffectiveTriggerPrompt(f.model().language());
        if (!definition.dragSupported)
            QCOMPARE(prompt.has_value(), withPrompt);
        RecordingPasteboard &pasteboard = f.fixture.harness.platform.pasteboard;
        RecordingAppLauncher &launcher = f.fixture.harness.platform.appLauncher;

        click(f.tile("Claude"));
        f.settle();
        if (definition.dragSupported) {
            QCOMPARE(f.selectedNames(), QStringList{"Claude"});
            QVERIFY(f.tile("Claude")->inputs().tile.isSelected);
            QVERIFY(f.tile("Claude")->isChecked());
            QVERIFY(pasteboard.writes().isEmpty());
            QVERIFY(launcher.launchedApps().isEmpty());
            click(f.tile("Claude"));
            f.settle();
            QVERIFY(f.selectedNames().isEmpty());
            return;
        }
        QVERIFY(f.selectedNames().isEmpty());
        QCOMPARE(launcher.launchedApps(), QStringList{f.path("Claude")});
        if (withPrompt) {
            QCOMPARE(pasteboard.writes(), QStringList{*prompt});
            QCOMPARE(f.model().statusBanner(),
                     std::optional<QString>(f.model().t(QStringLiteral("guide.copiedAndLaunchedBanner"), {"Claude"})));
            QCOMPARE(f.stage->promptCopyToken(), 1);
            QCOMPARE(f.stage->triggerSection()->promptBox()->externalCopyToken(), 1);
        } else {
            QVERIFY(pasteboard.writes().isEmpty());
            QCOMPARE(f.model().statusBanner(),
                     std::optional<QString>(f.model().t(QStringLiteral("status.launchedApp"), {"Claude"})));
            QVERIFY(f.stage->triggerSection()->promptBox()->isHidden());
        }
    }

    // Select all with a selection hidden by the search: everything shown is selected, so the
    // button deselects, and that clears the hidden selection too.
    void selectAllWithHiddenSelections()
    {
        StageFixture f;
        SelectAllButton *selectAll = f.stage->controlBar()->selectAllButton();
        QCOMPARE(selectAll->title(), L10n::tr(QStringLiteral("permFlow.selectAll")));
        click(f.tile("Claude"));
        click(f.tile("Codex"));
        f.settle();
        QLineEdit *search = f.stage->controlBar()->searchField()->lineEdit();
        QTest::keyClicks(search, QStringLiteral("cl"));
        f.settle();
        QCOMPARE(f.fixture.names(f.stage->state().displayedApps), QStringList{"Claude"});
        QCOMPARE(selectAll->title(), L10n::tr(QStringLiteral("permFlow.deselectAll")));
        click(selectAll);
        f.settle();
        QVERIFY(f.selectedNames().isEmpty());
        click(selectAll);
        f.settle();
        QCOMPARE(f.selectedNames(), QStringList{"Claude"});
        search->clear();
        QTest::keyClicks(search, QStringLiteral(" "));
        f.settle();
        click(selectAll);
        f.settle();
        QCOMPARE(f.selectedNames(), (QStringList{"ChatGPT", "Claude", "Codex"}));
    }

    // A drop the target accepted marks every dragged app and says so; a refused one (our own
    // window refuses our own drags) marks nothing and says nothing. Through the tiles' and the
    // batch card's drag callbacks.
    void dropCompletion_data()
    {
        QTest::addColumn<bool>("fromBatchCard");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("tile, accepted") << false << true;
        QTest::newRow("tile, refused") << false << false;
        QTest::newRow("batch card, accepted") << true << true;
        QTest::newRow("batch card, refused") << true << false;
    }
    void dropCompletion()
    {
        QFETCH(bool, fromBatchCard);
        QFETCH(bool, accepted);
        StageFixture f;
        click(f.tile("Codex"));
        click(f.tile("ChatGPT"));
        f.settle();
        const QStringList urls = f.stage->state().batchSet.isEmpty() ? QStringList() : QStringList{f.path("ChatGPT"), f.path("Codex")};
        MultiAppDragRegionView *region = fromBatchCard ? f.stage->dragCard()->dragRegion() : f.tile("Codex")->dragRegion();
        QCOMPARE(region->region().urlsProvider(), urls);
        region->region().onDragEnded(urls, accepted);
        f.settle();
        QCOMPARE(f.marked(QStringLiteral("accessibility")), accepted ? (QStringList{"ChatGPT", "Codex"}) : QStringList());
        const QString banner = f.model().t(QStringLiteral("permFlow.droppedBanner"),
                                           {2, f.model().shortPaneTitle(QStringLiteral("accessibility"))});
        QCOMPARE(f.model().statusBanner(), accepted ? std::optional<QString>(banner) : std::nullopt);
        QCOMPARE(f.selectedNames(), (QStringList{"ChatGPT", "Codex"}));
    }

    // A real drag of a selected tile (refused here: offscreen nothing takes it) carries the
    // selection in display order and marks nothing.
    void refusedRealDragMarksNothing()
    {
        StageFixture f;
        click(f.tile("Codex"));
        click(f.tile("ChatGPT"));
        f.settle();
        QStringList dragged;
        DarkAppTile *codex = f.tile("Codex");
        QSignalSpy finished(codex->dragRegion(), &MultiAppDragRegionView::dragFinished);
        connect(codex, &DarkAppTile::dragStateChanged, this, [&](bool began) {
            if (began)
                dragged = codex->dragRegion()->activeDragURLs();
        });
        dragAway(codex);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dragged, (QStringList{f.path("ChatGPT"), f.path("Codex")}));
        f.settle();
        QVERIFY(f.marked(QStringLiteral("accessibility")).isEmpty());
        QVERIFY(!f.model().statusBanner());
    }

    // Nothing on the stage takes a drop itself: a drop of our own tiles reaches the root view,
    // which refuses it, so the drag ends refused and marks nothing.
    void ownDropsReachOnlyTheRootView()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        RootView root(model);
        model.openPermissionStage(QStringLiteral("accessibility"));
        QTRY_VERIFY(qobject_cast<PermissionStageView *>(root.currentScreen()));
        auto *stage = qobject_cast<PermissionStageView *>(root.currentScreen());
        QCoreApplication::processEvents();
        QVERIFY(stage->controlBar()->searchField()->lineEdit());
        for (QWidget *widget : stage->findChildren<QWidget *>()) {
            QWidget *target = widget;
            while (target && !target->acceptDrops())
                target = target->parentWidget();
            QVERIFY2(target == &root, qPrintable(widget->metaObject()->className()));
        }
        std::unique_ptr<QMimeData> own(MultiAppDragRegionView::mimeDataFor({fixture.pathOf.value("Claude")}));
        QVERIFY(!RootDrop::accepts(own.get()));
    }

    // "Reset marks" clears every mark of the permission, apps outside the roster included, and
    // no other permission's; it goes once the roster has no mark left.
    void resetMarksClearsThePermissionOnly()
    {
        StageFixture f;
        f.model().markGranted(QStringLiteral("accessibility"), {f.path("Claude"), f.path("Notes")});
        f.model().markGranted(QStringLiteral("camera"), {f.path("Claude")});
        f.settle();
        PlainTextButton *reset = f.stage->bottomBar()->resetButton();
        QVERIFY(reset->isVisible());
        click(reset);
        f.settle();
        QVERIFY(f.marked(QStringLiteral("accessibility")).isEmpty());
        QCOMPARE(f.marked(QStringLiteral("camera")), QStringList{"Claude"});
        QVERIFY(reset->isHidden());
        QCOMPARE(f.model().statusBanner(),
                 std::optional<QString>(f.model().t(QStringLiteral("status.clearedMarks"),
                                                    {f.model().shortPaneTitle(QStringLiteral("accessibility"))})));

        // Marks of apps outside the roster alone do not bring the button back.
        f.model().markGranted(QStringLiteral("accessibility"), {f.path("Notes")});
        f.settle();
        QVERIFY(reset->isHidden());
    }

    // The switcher moves the same stage to another permission, keeping scope and search and
    // clearing the selection; it opens the new pane only while the window is pinned.
    void switcher_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("normal window") << false;
        QTest::newRow("pinned") << true;
    }
    void switcher()
    {
        QFETCH(bool, pinned);
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        RootView root(model);
        model.openPermissionStage(QStringLiteral("accessibility"));
        QTRY_VERIFY(qobject_cast<PermissionStageView *>(root.currentScreen()));
        QPointer<PermissionStageView> stage = qobject_cast<PermissionStageView *>(root.currentScreen());
        model.setIsPinned(pinned);
        stage->controlBar()->scopePills()->pill(PermissionRosterScope::allApps)->click();
        QTest::keyClicks(stage->controlBar()->searchField()->lineEdit(), QStringLiteral("c"));
        QCoreApplication::processEvents();
        stage->grid()->tile(fixture.pathOf.value("Claude"))->click();
        QCoreApplication::processEvents();
        QCOMPARE(stage->viewState().selectedIDs.size(), 1);
        RecordingWorkspace &workspace = fixture.harness.platform.workspace;
        workspace.clearRecords();

        std::unique_ptr<QMenu> menu(stage->topBar()->switcher()->buildMenu());
        QAction *screenRecording = menu->findChild<QAction *>(QStringLiteral("screenRecording"));
        QVERIFY(screenRecording);
        screenRecording->trigger();
        QTRY_COMPARE(root.shownRoute(), AppRoute::permissionStage(QStringLiteral("screenRecording")));
        QCoreApplication::processEvents();
        QCOMPARE(root.currentScreen(), stage.data());
        QCOMPARE(stage->permissionID(), QStringLiteral("screenRecording"));
        QCOMPARE(stage->viewState().rosterScope, PermissionRosterScope::allApps);
        QCOMPARE(stage->viewState().searchText, QStringLiteral("c"));
        QVERIFY(stage->viewState().selectedIDs.isEmpty());
        QCOMPARE(model.isPinned(), pinned);
        QStringList anchors;
        for (const QUrl &url : workspace.requestedUrls())
            anchors.append(url.toString().section(QLatin1Char('?'), -1));
        const QStringList expectedAnchors = pinned ? QStringList{"Privacy_ScreenCapture"} : QStringList{};
        QCOMPARE(anchors, expectedAnchors);
    }

    // The switcher's items: the drag permissions, then those the app must ask for, titled
    // verbatim (an "&" of the user's title stays an "&").
    void switcherItems()
    {
        StageFixture f(QStringLiteral("accessibility"), [](QJsonObject &root) {
            QJsonArray permissions = root.value(QStringLiteral("permissions")).toArray();
            QJsonObject first = permissions.at(0).toObject();
            first.insert(QStringLiteral("title"), QStringLiteral("Eyes & <b>Hands</b>"));
            permissions.replace(0, first);
            root.insert(QStringLiteral("permissions"), permissions);
        });
        std::unique_ptr<QMenu> menu(f.stage->topBar()->switcher()->buildMenu());
        QStringList ids;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                ids.append(action->objectName());
        }
        QStringList expected;
        for (const auto &list : {f.model().dragPermissions(), f.model().appTriggeredPermissions()})
            for (const PermissionDefinition &definition : list)
                expected.append(definition.id);
        QCOMPARE(ids, expected);
        QCOMPARE(menu->findChild<QAction *>(QStringLiteral("accessibility"))->text(), QStringLiteral("Eyes && <b>Hands</b>"));
    }

    // Escape goes back (unpinning only, while pinned) and keeps the search text.
    void escapeGoesBack_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("normal") << false;
        QTest::newRow("pinned") << true;
    }
    void escapeGoesBack()
    {
        QFETCH(bool, pinned);
        StageFixture f;
        f.model().setIsPinned(pinned);
        f.stage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.stage.get()));
        QLineEdit *search = f.stage->controlBar()->searchField()->lineEdit();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("cl"));
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(f.model().isPinned(), false);
        QCOMPARE(f.model().route(), pinned ? AppRoute::permissionStage(QStringLiteral("accessibility")) : AppRoute::pickPermission());
        QCOMPARE(search->text(), QStringLiteral("cl"));
    }

    // The top-left button: while pinned it only restores the window; otherwise it goes back to
    // the permission picker.
    void backButton_data() { escapeGoesBack_data(); }
    void backButton()
    {
        QFETCH(bool, pinned);
        StageFixture f;
        f.model().setIsPinned(pinned);
        f.settle();
        TopChromeCapsuleButton *back = f.stage->topBar()->backButton();
        QCOMPARE(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name),
                 L10n::tr(pinned ? QStringLiteral("common.restoreWindow") : QStringLiteral("permFlow.backToListHelp")));
        click(back);
        QCOMPARE(f.model().isPinned(), false);
        QCOMPARE(f.model().route(), pinned ? AppRoute::permissionStage(QStringLiteral("accessibility")) : AppRoute::pickPermission());
    }

    // The tile's menu belongs to the screen and opens without blocking; its items act on the app.
    void tileMenu_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("an agent") << "Claude" << false
                                  << QStringList{"permFlow.ctxStepGuide", "permFlow.ctxMarkGranted", "-", "common.openAppGeneric",
                                                 "common.revealInFinder", "-", "permFlow.ctxRemoveFromAgents"};
        QTest::newRow("a marked app outside the agents")
            << "Notes" << true
            << QStringList{"permFlow.ctxStepGuide", "permFlow.ctxUnmarkGranted", "-", "common.openAppGeneric",
                           "common.revealInFinder", "-", "permFlow.ctxAddToAgents"};
    }
    void tileMenu()
    {
        QFETCH(QString, app);
        QFETCH(bool, marked);
        QFETCH(QStringList, items);
        StageFixture f;
        click(f.stage->controlBar()->scopePills()->pill(PermissionRosterScope::allApps));
        if (marked)
            f.model().markGranted(QStringLiteral("accessibility"), {f.path(app)});
        f.settle();
        DarkAppTile *tile = f.tile(app);
        const QPoint centre = tile->rect().center();
        QWidget *under = tile->childAt(centre) ? tile->childAt(centre) : tile;
        QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(tile, centre), tile->mapToGlobal(centre));
        QCoreApplication::sendEvent(under, &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = f.stage->findChild<QMenu *>()) && menu->isVisible());
        QCOMPARE(menu->parentWidget(), f.stage.get());
        QCOMPARE(actionKeys(menu), items);

        menu->findChild<QAction *>(items.at(1))->trigger();
        menu->findChild<QAction *>(QStringLiteral("common.openAppGeneric"))->trigger();
        menu->findChild<QAction *>(QStringLiteral("common.revealInFinder"))->trigger();
        menu->findChild<QAction *>(items.last())->trigger();
        menu->close();
        f.settle();
        QCOMPARE(f.model().grants().isMarked(QStringLiteral("accessibility"), f.path(app)), !marked);
        QCOMPARE(f.fixture.harness.platform.appLauncher.launchedApps(), QStringList{f.path(app)});
        QCOMPARE(f.fixture.harness.platform.appLauncher.revealedPaths(), QStringList{f.path(app)});
        QCOMPARE(f.model().isOnShelf(f.path(app)), app == QLatin1String("Notes"));
    }

    // The popover toggles the shelf row by row while it stays open; its marks follow the model.
    void popoverTogglesTheShelf()
    {
        StageFixture f;
        click(f.stage->controlBar()->manageButton());
        DarkManageRosterPopover *popover = f.stage->rosterPopover();
        QVERIFY(popover && popover->isVisible());
        QCOMPARE(popover->displayedRows().size(), 5);
        ManageRosterRow *notes = popover->row(f.path("Notes"));
        QVERIFY(!notes->isIncluded());

        click(notes);
        f.settle();
        QVERIFY(popover->isVisible());
        QVERIFY(f.model().isOnShelf(f.path("Notes")));
        QVERIFY(notes->isIncluded());
        QVERIFY(f.tile("Notes") && f.tile("Notes")->isVisible());  // the stage's roster follows

        ManageRosterRow *claude = popover->row(f.path("Claude"));
        click(claude);
        f.settle();
        QVERIFY(popover->isVisible());
        QVERIFY(!f.model().isOnShelf(f.path("Claude")));
        QVERIFY(!claude->isIncluded());
        // Marked rows stay where the model lists them.
        QCOMPARE(popover->displayedRows().indexOf(claude), 1);

        click(popover->resetButton());
        f.settle();
        QVERIFY(popover->isVisible());
        QVERIFY(claude->isIncluded() && !notes->isIncluded());

        f.fixture.harness.platform.appChooser.enqueueCancel();
        click(popover->chooseOtherButton());
        QCOMPARE(f.fixture.harness.platform.appChooser.requests().size(), 1);

        popover->setQuery(QStringLiteral("  COM.open "));
        QCOMPARE(popover->displayedRows(), QList<ManageRosterRow *>{popover->row(f.path("ChatGPT"))});

        // Closed and opened again, it starts with an empty query and every app.
        popover->close();
        click(f.stage->controlBar()->manageButton());
        QVERIFY(popover->isVisible());
        QCOMPARE(popover->query(), QString());
        QCOMPARE(popover->displayedRows().size(), 5);
    }

    // Polls, selections and searches update the tiles in place; none is made again.
    void gridKeepsItsTiles()
    {
        StageFixture f;
        click(f.stage->controlBar()->scopePills()->pill(PermissionRosterScope::allApps));
        f.settle();
        const QList<DarkAppTile *> tiles = f.stage->grid()->displayedTiles();
        QCOMPARE(tiles.size(), 5);
        QSet<DarkAppTile *> made;
        for (DarkAppTile *tile : tiles)
            made.insert(tile);
        QObject::connect(f.stage->grid(), &QObject::objectNameChanged, [] {});

        f.fixture.readSettingsWindow(QStringLiteral("Accessibility"), {QStringLiteral("Claude:on"), QStringLiteral("Codex:off")});
        f.settle();
        QCOMPARE(f.stage->grid()->displayedTiles(), tiles);
        QVERIFY(f.tile("Claude")->inputs().tile.isGranted);
        QCOMPARE(f.tile("Codex")->state().badge, DarkAppTileState::Badge::disabledInList);

        click(f.tile("Notes"));
        f.settle();
        QCOMPARE(f.stage->grid()->displayedTiles(), tiles);

        QTest::keyClicks(f.stage->controlBar()->searchField()->lineEdit(), QStringLiteral("no"));
        f.settle();
        QCOMPARE(f.stage->grid()->displayedTiles(), QList<DarkAppTile *>{f.tile("Notes")});
        f.stage->controlBar()->searchField()->lineEdit()->clear();
        QTest::keyClicks(f.stage->controlBar()->searchField()->lineEdit(), QStringLiteral(" "));
        f.settle();
        QCOMPARE(f.stage->grid()->displayedTiles(), tiles);
        QCOMPARE(f.stage->grid()->tileCount(), 5);
    }

    // A tile whose drag runs stays, shown, through a sync that takes its app off the roster, and
    // goes once the drag is over.
    void draggingTileOutlivesItsApp()
    {
        StageFixture f;
        QPointer<DarkAppTile> codex = f.tile("Codex");
        bool keptDuringDrag = false;
        connect(codex, &DarkAppTile::dragStateChanged, this, [&](bool began) {
            if (!began)
                return;
            runInsideDragLoop([&] {
                f.model().removeFromShelf(f.path("Codex"));
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
            keptDuringDrag = codex && codex->isVisible() && codex->dragRegion()->isVisible();
        });
        dragAway(codex);
        QVERIFY(keptDuringDrag);
        QTRY_VERIFY(!codex);
        QVERIFY(!f.stage->grid()->tile(f.path("Codex")));
    }

    // The hint after a click on the batch card is the toast left once the pane has opened,
    // whether the window pins first (the pane opens a moment later) or not.
    void batchCardHintStays_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("pins first") << false;
        QTest::newRow("already pinned") << true;
    }
    void batchCardHintStays()
    {
        QFETCH(bool, pinned);
        StageFixture f;
        f.model().setIsPinned(pinned);
        f.settle();
        f.stage->dragCard()->dragRegion()->region().onClick({});
        f.fixture.harness.advance(0.1);
        f.settle();
        const QString hint = f.model().t(QStringLiteral("permFlow.openedDragHint"),
                                         {f.model().shortPaneTitle(QStringLiteral("accessibility"))});
        QVERIFY(f.model().isPinned());
        QVERIFY(f.model().openedPermissionIDs().contains(QStringLiteral("accessibility")));
        QCOMPARE(f.model().statusBanner(), std::optional<QString>(hint));
    }

    // Ctrl+Return belongs to the menu, which runs the stage's primary action: opening its pane.
    void primaryActionOpensThePane()
    {
        StageFixture f(QStringLiteral("camera"));
        QVERIFY(f.stage->performPrimaryAction());
        f.settle();
        QVERIFY(f.model().openedPermissionIDs().contains(QStringLiteral("camera")));
        QVERIFY(!f.model().isPinned());  // a trigger permission does not pin
    }

    // Tab walks the stage in reading order (in the window, through the root view), tiles made
    // later (another scope) included; the bottom bar's Back is the stage's last stop.
    void tabFollowsReadingOrder()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        RootView root(model);
        root.resize(820, 600);
        model.openPermissionStage(QStringLiteral("accessibility"));
        root.show();
        root.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&root));
        QTRY_VERIFY(qobject_cast<PermissionStageView *>(root.currentScreen()));
        auto *stage = qobject_cast<PermissionStageView *>(root.currentScreen());
        click(stage->controlBar()->scopePills()->pill(PermissionRosterScope::allApps));
        QCoreApplication::processEvents();
        const auto tile = [&](const char *name) { return stage->grid()->tile(fixture.pathOf.value(name)); };
        PermissionStageTopBar *top = stage->topBar();
        RosterControlBar *bar = stage->controlBar();
        QList<QWidget *> expected;
        expected << top->backButton() << top->switcher() << top->pinButton() << top->openSettingsButton();
        if (top->primaryMenuButton() && top->primaryMenuButton()->isVisibleTo(stage))
            expected << top->primaryMenuButton();
        expected << stage->dragCard() << bar->scopePills()->pill(PermissionRosterScope::agents)
                 << bar->scopePills()->pill(PermissionRosterScope::allApps) << bar->searchField()->lineEdit()
                 << bar->selectAllButton() << bar->manageButton() << tile("ChatGPT") << tile("Claude") << tile("Codex")
                 << tile("Notes") << tile("Tool") << stage->bottomBar()->backButton();
        top->backButton()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), tile("Tool"));
    }

    // The bottom bar: the marked roster count, the selection count, and live detection's button
    // while the process is not trusted.
    void bottomBar()
    {
        StageFixture f;
        f.fixture.harness.platform.accessibility.setTrusted(false);
        f.fixture.harness.platform.accessibility.setTrustOnPrompt(false);
        f.model().refreshAccessibilityTrustAndPoll();
        f.model().markGranted(QStringLiteral("accessibility"), {f.path("Claude"), f.path("Notes")});
        click(f.tile("Codex"));
        f.settle();
        PermissionStageBottomBar *bar = f.stage->bottomBar();
        QCOMPARE(bar->enabledText()->text(), f.model().t(QStringLiteral("permFlow.footerEnabled"), {1, 3}));
        QCOMPARE(bar->selectedText()->text(), f.model().t(QStringLiteral("permFlow.footerSelected"), {1}));
        QVERIFY(bar->liveButton()->isVisible());
        click(bar->liveButton());
        QCOMPARE(f.model().statusBanner(), std::optional<QString>(f.model().t(QStringLiteral("status.liveEnablePrompt"))));
        click(bar->backButton());
        QCOMPARE(f.model().route(), AppRoute::pickPermission());
    }
};

QTEST_MAIN(tst_PermFlowStageView)
#include "tst_PermFlowStageView.moc"
