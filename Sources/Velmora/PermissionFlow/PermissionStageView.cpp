/*
 * Runs the permission stage: it owns the user's roster, search and selection in m_view, and keeps
 * the state derived from them and the model in m_state. Handlers change m_view or call the model,
 * and a deferred sync() then rebuilds m_state and pushes it into the bars, the cards and the grid.
 * Between a change and that sync, m_state still describes what is on screen, which is what the
 * tile handlers work from. Tile drags and batch drags end in the same completion handler, so
 * marking works alike for both.
 */
#include "PermissionStageView.h"

#include "AllGrantedSafeCard.h"
#include "AmbientGlowBody.h"
#include "AppModel.h"
#include "BatchHeroDragCard.h"
#include "BottomScrollFadeMask.h"
#include "DarkManageRosterPopover.h"
#include "DarkScrollArea.h"
#include "DragGuard.h"
#include "KitFont.h"
#include "MultiAppDragRegionView.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "PermissionStageBottomBar.h"
#include "PermissionStageTopBar.h"
#include "ReadingOrderFocus.h"
#include "RosterControlBar.h"
#include "StageAppGrid.h"
#include "StageEmptyState.h"
#include "SymbolView.h"
#include "TriggerSection.h"
#include "VT.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The pointer leads into the given list. For m_state it is good until the next sync replaces the
// lists, so it must not be stored.
const InstalledApp *findApp(const QList<InstalledApp> &apps, const QString &id)
{
    for (const InstalledApp &app : apps) {
        if (app.id() == id)
            return &app;
    }
    return nullptr;
}

} // namespace

// m_headLayout is created on m_head, and members are initialised in the order of their
// declaration, so m_head has to be declared first.
PermissionStageView::PermissionStageView(AppModel &model, const QString &permissionID, QWidget *parent)
    : QWidget(parent), m_model(model), m_permissionID(permissionID),
      m_topBar(new PermissionStageTopBar(model, this)), m_middle(new AmbientGlowBody), m_head(new QWidget),
      m_headLayout(new QVBoxLayout(m_head)), m_errorRow(new QWidget),
      m_errorText(new OneLineLabel(QString(), QFont(), VT::amber())), m_batchCard(new BatchHeroDragCard({})),
      m_safeCard(new AllGrantedSafeCard), m_trigger(new TriggerSection(model)), m_controlBar(new RosterControlBar),
      m_scroll(new DarkScrollArea), m_gridLayout(nullptr), m_grid(nullptr), m_empty(new StageEmptyState),
      m_bottomBar(new PermissionStageBottomBar(model))
{
    QVBoxLayout *column = StackLayout::column(this, 0);
    column->addWidget(m_topBar);
    column->addWidget(m_middle, 1);
    column->addWidget(m_bottomBar);

    QVBoxLayout *middle = StackLayout::column(m_middle, 0);
    middle->addWidget(m_head);
    middle->addWidget(m_scroll, 1);

    QHBoxLayout *errorRow = StackLayout::row(m_errorRow, 6);
    errorRow->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, VT::amber()));
    errorRow->addWidget(m_errorText, 1);
    m_headLayout->setSpacing(12);
    m_headLayout->addWidget(m_errorRow);
    m_headLayout->addWidget(m_batchCard);
    m_headLayout->addWidget(m_safeCard);
    m_headLayout->addWidget(m_trigger);
    m_headLayout->addWidget(m_controlBar);

    auto *holder = new QWidget;
    m_gridLayout = new QVBoxLayout(holder);
    m_gridLayout->setSpacing(0);
    // The grid receives a factory for the callbacks of a tile. They capture the app's id instead
    // of the app and look it up when they run, so they keep working after a sync has replaced the
    // lists in m_state.
    m_grid = new StageAppGrid(
        model,
        [this](const QString &id) {
            DarkAppTile::Actions actions;
            actions.urlsForDrag = [this, id] {
                const InstalledApp *app = findApp(m_state.displayedApps, id);
                // An app that is no longer displayed yields no URLs.
                return app ? PermissionStageState::dragURLs(m_state.displayedApps, m_view.selectedIDs, *app) : QStringList();
            };
            actions.onClick = [this, id] { handleTileClick(id); };
            actions.onToggleGrant = [this, id] {
                // The shown permission is used, not m_permissionID, because the two differ when an
                // unknown id fell back to the first drag permission.
                if (m_state.permission)
                    m_model.toggleGrant(m_state.permission->id, id);
            };
            actions.onOpenGuide = [this, id] {
                if (const InstalledApp *app = findApp(m_state.displayedApps, id))
                    m_model.openAppGuide(app->url);
            };
            actions.onDragEnded = [this](const QStringList &urls, bool accepted) { handleDropCompletion(urls, accepted); };
            return actions;
        },
        this, holder);
    m_gridLayout->addWidget(m_grid);
    m_gridLayout->addWidget(m_empty);
    m_gridLayout->addStretch(1);
    m_scroll->setContentWidget(holder);
    BottomScrollFadeMask::apply(m_scroll, 16);

    m_batchCard->setOnClickHint([this] { batchCardClicked(); });
    m_batchCard->setOnDragEnded([this](const QStringList &urls, bool accepted) { handleDropCompletion(urls, accepted); });
    connect(m_grid, &StageAppGrid::tileDragFinished, this, &PermissionStageView::scheduleSync);
    // sync() does not hide the batch card while a drag from it runs. This later sync makes up for
    // that; without it the card could stay until the model next changes.
    connect(m_batchCard->dragRegion(), &MultiAppDragRegionView::dragFinished, this, &PermissionStageView::scheduleSync);

    connect(m_controlBar, &RosterControlBar::scopePressed, this, &PermissionStageView::chooseScope);
    connect(m_controlBar, &RosterControlBar::searchEdited, this, &PermissionStageView::chooseSearchText);
    connect(m_controlBar, &RosterControlBar::selectAllPressed, this, &PermissionStageView::selectAllPressed);
    connect(m_controlBar, &RosterControlBar::managePressed, this, &PermissionStageView::toggleRosterPopover);

    connect(m_topBar, &PermissionStageTopBar::backPressed, this, &PermissionStageView::backPressed);
    connect(m_topBar, &PermissionStageTopBar::permissionChosen, this, &PermissionStageView::switchPermission);
    connect(m_topBar, &PermissionStageTopBar::pinPressed, &m_model, &AppModel::togglePinned);
    connect(m_topBar, &PermissionStageTopBar::openSettingsPressed, this, [this] { performPrimaryAction(); });

    connect(m_bottomBar, &PermissionStageBottomBar::resetPressed, this, [this] {
        // Resets the marks of the permission on screen, and does nothing when there is none.
        if (m_state.permission)
            m_model.clearGrantsForPermission(m_state.permission->id);
    });
    connect(m_bottomBar, &PermissionStageBottomBar::livePressed, &m_model, &AppModel::enableLiveDetection);
    connect(m_bottomBar, &PermissionStageBottomBar::backPressed, &m_model, &AppModel::goBack);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Keeps Escape limited to the focus being in this stage or one of its children.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, &m_model, &AppModel::goBack);

    connect(&m_model, &AppModel::changed, this, &PermissionStageView::scheduleSync);
    // A tile reached with the keyboard scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The focus signal covers the whole application and passes null when the focus leaves it,
        // so other widgets have to be filtered out.
        if (now && m_grid->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
    // Fills the stage at once, so that m_state is valid before any handler can run.
    sync();
}

PermissionStageView::~PermissionStageView() = default;

DarkManageRosterPopover *PermissionStageView::rosterPopover() const
{
    return m_popover;
}

// The selection was made for the old permission, so it is dropped, while roster choice and search
// text carry over. The new content appears with the queued sync; until then m_state still holds
// the old permission.
void PermissionStageView::setPermissionID(const QString &permissionID)
{
    if (permissionID == m_permissionID)
        return;
    m_permissionID = permissionID;
    m_view.selectedIDs.clear();
    scheduleSync();
}

void PermissionStageView::scheduleSync()
{
    // Folds a burst of changes into one sync: five changed signals in one turn start one timer.
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QTimer::singleShot(0, this, &PermissionStageView::sync);
}

// For callers that need the new state on return. It does not cancel a queued sync, which then
// simply runs again.
void PermissionStageView::syncNow()
{
    sync();
}

void PermissionStageView::applyMargins(bool pinned)
{
    // The head and the grid share the same side margin, so cards and tiles stay aligned at their
    // edges: 14 while pinned, 26 otherwise.
    const int horizontal = pinned ? 14 : 26;
    m_headLayout->setContentsMargins(horizontal, pinned ? 12 : 16, horizontal, 10);
    m_gridLayout->setContentsMargins(horizontal, 4, horizontal, 28);
}

void PermissionStageView::sync()
{
    // Reset first, so that a change arriving during the sync schedules another pass.
    m_syncScheduled = false;
    m_state = PermissionStageState::build(m_model, m_permissionID, m_view);
    const AppLanguage lang = m_model.language();
    const bool pinned = m_model.isPinned();
    // A reference into m_state, so it has to be taken after the assignment above to be read as the
    // new permission.
    const std::optional<PermissionDefinition> &perm = m_state.permission;
    applyMargins(pinned);
    m_topBar->sync(perm, pinned);
    m_bottomBar->sync(m_state);
    m_head->setVisible(perm.has_value());
    m_scroll->setVisible(perm.has_value());
    // Both bars have been synced by now and stay usable, so the user can still go back. The rest
    // dereferences the permission and has to be skipped.
    if (!perm)
        return;

    m_errorRow->setVisible(m_model.lastOpenError().has_value());
    m_errorText->setTextFont(KitFont::system(12, QFont::Normal, lang));
    m_errorText->setText(m_model.lastOpenError().value_or(QString()));

    using Card = PermissionStageState::ContentCard;
    const QString shortTitle = perm->localizedShortTitle(lang);
    // The inputs are touched just when this card is due, so a card kept visible by a running drag
    // is not refilled for another situation.
    if (m_state.contentCard == Card::batchDrag) {
        m_batchCard->setInputs({m_state.batchSet, m_state.batchHeadline, m_state.batchSubtitleOverride, shortTitle,
                                VT::coral(), pinned});
    }
    // A card whose drag still runs stays until the drag is over.
    if (m_state.contentCard == Card::batchDrag || !DragGuard::isDragInProgress(m_batchCard))
        m_batchCard->setVisible(m_state.contentCard == Card::batchDrag);
    m_safeCard->setVisible(m_state.contentCard == Card::allGrantedSafe);
    if (m_state.contentCard == Card::allGrantedSafe) {
        const int count = int(m_state.displayedApps.size());
        // An empty batch has two causes: 4 displayed apps that are all granted take the first
        // title, while 3 granted ones and a fourth that is protected without being granted take
        // the second.
        m_safeCard->setTexts(m_model.t(m_state.allDisplayedGranted ? QStringLiteral("permFlow.allGrantedTitle")
                                                                   : QStringLiteral("permFlow.allProtectedTitle"),
                                       {count}),
                             L10n::tr(QStringLiteral("permFlow.allProtectedSubtitle"), lang));
        m_safeCard->setPinned(pinned);
    }
    m_trigger->setVisible(m_state.contentCard == Card::trigger);
    if (m_state.contentCard == Card::trigger)
        m_trigger->sync(*perm, m_promptCopyToken);

    RosterControlBar::Inputs bar;
    // These counts are those of the full rosters and do not shrink with the search.
    bar.agentsTitle = m_model.t(QStringLiteral("picker.scopeAgents"), {int(m_model.agentApps().size())});
    bar.allAppsTitle = m_model.t(QStringLiteral("picker.scopeAll"), {int(m_model.apps().size())});
    bar.scope = m_view.rosterScope;
    bar.searchText = m_view.searchText;
    bar.searchPlaceholder = L10n::tr(QStringLiteral("permFlow.searchShort"), lang);
    bar.clearSearchHelp = L10n::tr(QStringLiteral("permFlow.clearSearch"), lang);
    bar.showsSelectAll = m_state.showsSelectAll;
    // The label follows the same condition that selectAll() tests, so it announces what the next
    // press will do.
    bar.selectAllTitle = L10n::tr(m_state.allDisplayedSelected ? QStringLiteral("permFlow.deselectAll")
                                                               : QStringLiteral("permFlow.selectAll"),
                                  lang);
    // Taken from the stored selection, so it also holds when the search hides the selected apps.
    bar.hasSelection = !m_view.selectedIDs.isEmpty();
    bar.manageHelp = L10n::tr(QStringLiteral("permFlow.manageRosterHelp"), lang);
    bar.pinned = pinned;
    m_controlBar->sync(bar);

    // The ids of the whole roster, not just of the search results. They let the grid tell an app
    // that the search filtered out from one that has left the roster.
    QSet<QString> kept;
    for (const InstalledApp &app : m_state.baseRoster)
        kept.insert(app.id());
    m_grid->sync(m_state.tiles, kept, pinned, perm->dragSupported);
    const bool empty = m_state.displayedApps.isEmpty();
    m_grid->setVisible(!empty);
    m_empty->setVisible(empty);
    if (empty) {
        // An empty search result and an empty roster need different messages; any search text
        // counts as searching.
        const bool searching = !m_view.searchText.isEmpty();
        m_empty->setContent(searching ? QStringLiteral("magnifyingglass") : QStringLiteral("square.grid.2x2"),
                            L10n::tr(searching ? QStringLiteral("permFlow.noMatch") : QStringLiteral("picker.empty"), lang));
    }
}

void PermissionStageView::setSelection(QSet<QString> selection)
{
    m_view.selectedIDs = std::move(selection);
    scheduleSync();
}

bool PermissionStageView::performPrimaryAction()
{
    // Resolved from the model rather than read from m_state, so a call right after
    // setPermissionID() already acts on the new permission. The result tells the caller whether
    // there was a permission to guide to.
    const std::optional<PermissionDefinition> perm = PermissionStageState::permissionFor(m_model, m_permissionID);
    if (!perm)
        return false;
    m_model.guideToSettings(*perm, perm->dragSupported);
    return true;
}

// A click has two meanings. For a drag permission it toggles the app's selection; otherwise it
// launches the app, so that the app itself can ask, after handing over a prompt if the permission
// has one. Clicks for an app no longer displayed are ignored.
void PermissionStageView::handleTileClick(const QString &appID)
{
    const std::optional<PermissionDefinition> &perm = m_state.permission;
    const InstalledApp *found = findApp(m_state.displayedApps, appID);
    if (!perm || !found)
        return;
    if (perm->dragSupported) {
        setSelection(PermissionStageState::toggled(m_view.selectedIDs, appID));
        return;
    }
    // Copied because found points into m_state, which a sync replaces; the name and URL are still
    // needed across the model calls below.
    const InstalledApp app = *found;
    if (const std::optional<QString> prompt = perm->localizedEffectiveTriggerPrompt(m_model.language())) {
        m_model.copyTriggerPrompt(*prompt, m_model.t(QStringLiteral("guide.copiedAndLaunchedBanner"), {app.name}));
        // The token lives in the view and not in the model, hence the explicit sync to pass it to
        // the trigger section.
        ++m_promptCopyToken;
        scheduleSync();
    } else {
        m_model.flashStatus(m_model.t(QStringLiteral("status.launchedApp"), {app.name}));
    }
    // Launching comes last, after the prompt and the status message have been handed to the model,
    // and happens in both cases.
    m_model.launchApp(app.url);
}

void PermissionStageView::handleDropCompletion(const QStringList &urls, bool accepted)
{
    // A drop refused by the target (our own window refuses our own drags) marks nothing.
    const std::optional<PermissionDefinition> &perm = m_state.permission;
    if (!accepted || urls.isEmpty() || !perm)
        return;
    // perm refers into m_state. A change signalled by the marking just queues a sync, so the
    // reference is still good for the message on the next line. The selection is left as it is.
    m_model.markGranted(perm->id, urls);
    m_model.flashStatus(m_model.t(QStringLiteral("permFlow.droppedBanner"),
                                  {int(urls.size()), perm->localizedShortTitle(m_model.language())}));
}

void PermissionStageView::batchCardClicked()
{
    const std::optional<PermissionDefinition> &perm = m_state.permission;
    if (!perm)
        return;
    // The hint is also the toast once the pane has opened (a moment later when the window pins first).
    const QString hint = m_model.t(QStringLiteral("permFlow.openedDragHint"), {perm->localizedShortTitle(m_model.language())});
    // Passing true is right here because the batch card is chosen just for permissions with drag
    // support.
    m_model.guideToSettings(*perm, true, hint);
    m_model.flashStatus(hint);
}

void PermissionStageView::chooseScope(PermissionRosterScope scope)
{
    m_view.rosterScope = scope;
    // Ids selected in one roster may not exist in the other, so the selection starts afresh with
    // each choice of scope.
    setSelection({});
}

void PermissionStageView::chooseSearchText(const QString &text)
{
    // Unlike a change of scope, a search keeps the selection: apps it hides are still selected
    // when the text is cleared.
    m_view.searchText = text;
    scheduleSync();
}

void PermissionStageView::selectAllPressed()
{
    // Works on the list on screen, so with a search active just the matching apps become selected.
    setSelection(PermissionStageState::selectAll(m_state.displayedApps, m_view.selectedIDs));
}

void PermissionStageView::toggleRosterPopover()
{
    // A second press closes the popover. It is created on first use and shown again later for as
    // long as the pointer is set.
    if (m_popover && m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    if (!m_popover)
        m_popover = new DarkManageRosterPopover(m_model, this);
    m_popover->popUnder(m_controlBar->manageButton());
}

void PermissionStageView::backPressed()
{
    // While pinned, the first press just restores the window and the stage stays open; the next
    // one leads to the permission list. The bottom bar's Back and Escape call goBack() of the
    // model instead.
    if (m_model.isPinned())
        m_model.setIsPinned(false);
    else
        m_model.goToPickPermission();
}

void PermissionStageView::switchPermission(const QString &permissionID)
{
    m_model.openPermissionStage(permissionID);
    // While pinned, choosing another permission also opens its settings pane. The pane is opened
    // just for an id the configuration knows, with no fallback to the first drag permission.
    if (!m_model.isPinned() || !m_model.config())
        return;
    if (const auto definition = m_model.config()->permission(permissionID))
        m_model.openSettings(*definition);
}

QList<QWidget *> PermissionStageView::tabOrder() const
{
    // Grid and empty state are both listed, in the order of the layout from top to bottom, since
    // sync() shows one or the other.
    return ReadingOrderFocus::order({m_topBar, m_head, m_grid, m_empty, m_bottomBar});
}

} // namespace velmora
