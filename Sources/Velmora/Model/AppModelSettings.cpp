// Opening the settings panes, pinning the window beside them and reading their switches.

#include "AppModel.h"

#include "Accessibility.h"
#include "AppModelState.h"
#include "AppPath.h"
#include "Executor.h"
#include "L10n.h"
#include "PollGate.h"
#include "Scheduler.h"
#include "SystemSettingsLinks.h"
#include "SystemSettingsPaneMatcher.h"
#include "SystemSettingsReader.h"

#include <memory>

namespace velmora {

namespace {

const QString accessibilityID = QStringLiteral("accessibility");

constexpr double coldLaunchRetryDelay = 1.15;
constexpr double pinThenOpenDelay = 0.08;
constexpr double pinnedSyncDelay = 0.05;
constexpr double followUpPollDelays[] = {0.45, 1.35};

struct PaneReading {
    std::optional<LivePaneSnapshot> snapshot;
    std::optional<LiveRowMatcher::Matched> matched;
};

} // namespace

// --- Private steps

QString AppModel::State::settingsPrefix() const
{
    return config && config->settingsURLPrefix ? *config->settingsURLPrefix : SystemSettingsLinks::modernPrefix();
}

void AppModel::State::scheduleLivePollsAfterSettingsChange()
{
    if (!hasAccessibilityAccess)
        return;
    for (double delay : followUpPollDelays)
        scheduler().after(delay, model, [this] { model->pollSystemSettingsNow(); });
}

void AppModel::State::schedulePinnedSettingsSync(const PermissionDefinition &definition)
{
    // Quick step moves open only the pane of the step the user stops on.
    pendingSettingsSyncWorkItem.cancel();
    pendingSettingsSyncWorkItem = scheduler().after(pinnedSyncDelay, model, [this, definition] {
        if (isPinned)
            model->openSettings(definition);
    });
}

void AppModel::State::pollSystemSettingsIfNeeded(bool force)
{
    const bool trusted = env.accessibility && env.accessibility->isProcessTrusted();
    set(hasAccessibilityAccess, trusted, &AppModel::hasAccessibilityAccessChanged);
    switch (PollGate::decide(trusted, route.kind(), force, [] { return SystemSettingsLinks::isSystemSettingsRunning(); })) {
    case PollGate::Action::read:
        model->pollSystemSettingsNow();
        break;
    case PollGate::Action::dropSnapshot:
        set(livePaneSnapshot, std::optional<LivePaneSnapshot>(), &AppModel::livePaneSnapshotChanged);
        break;
    case PollGate::Action::keepSnapshot:
        break;
    }
}

const std::shared_ptr<const LiveRowMatcher::Candidates> &AppModel::State::currentLiveCandidates()
{
    if (liveCandidates && !liveCandidatesStale)
        return liveCandidates;
    // Every application that may own a row, each once: the shelf, the catalogue, the inspected one.
    auto rebuilt = std::make_shared<LiveRowMatcher::Candidates>();
    rebuilt->version = liveCandidates ? liveCandidates->version + 1 : 1;
    QSet<QString> gathered;
    const auto gather = [&](const QString &path, const QString &url, const std::optional<QString> &name) {
        if (gathered.contains(path))
            return;
        gathered.insert(path);
        rebuilt->list.append(LiveRowMatcher::Candidate{path, url, name});
    };
    for (const QList<InstalledApp> *list : {&agentApps, &apps})
        for (const InstalledApp &app : *list)
            gather(app.id(), app.url, app.name);
    if (inspectedAppURL) {
        const QString path = standardizedPath(*inspectedAppURL);
        gather(path, path, inspection ? std::optional<QString>(inspection->displayName) : std::nullopt);
    }
    liveCandidatesStale = false;
    liveCandidates = std::move(rebuilt);
    return liveCandidates;
}

void AppModel::State::applyLiveSnapshot(const std::optional<LivePaneSnapshot> &snapshot,
                                        std::optional<LiveRowMatcher::Matched> matched)
{
    // A reading replaced is let go of on the pool: freeing a pane's rows costs the main thread more
    // than applying the new ones.
    std::optional<LivePaneSnapshot> replaced = livePaneSnapshot;
    const bool newReading = set(livePaneSnapshot, snapshot, &AppModel::livePaneSnapshotChanged);
    if (newReading && replaced) {
        auto released = std::make_shared<std::optional<LivePaneSnapshot>>(std::move(replaced));
        executor().runInBackground(Executor::Priority::Utility, [released] { released->reset(); });
    }
    if (!snapshot || !snapshot->permissionID) {
        lastAppliedReading.reset();
        return;
    }
    const std::shared_ptr<const LiveRowMatcher::Candidates> candidates = currentLiveCandidates();
    // The same reading against the same candidates, marks and configuration changes nothing.
    const AppliedReading inputs{grants, candidates->version, configGeneration};
    if (!newReading && lastAppliedReading == inputs)
        return;
    // Rows matched on the pool against candidates since replaced are matched again here.
    if (!matched || matched->candidatesVersion != candidates->version || matched->configGeneration != configGeneration)
        matched = liveRowMatcher->match(*candidates, *snapshot, config, configGeneration);

    GrantLogState working = grants;
    QSet<QString> changedApps;  // whose marks this reading changed
    QHash<QString, QSet<QString>> enabledByPermission = liveEnabledByPermission;
    QHash<QString, QSet<QString>> disabledByPermission = liveDisabledByPermission;
    for (const LiveRowMatcher::PermissionRows &rows : matched->permissions) {
        // The marks change in one step per permission, the list sorted once.
        const QSet<QString> markedBefore = working.markedPaths(rows.permissionID);
        QStringList newlyMarked;
        QStringList newlyUnmarked;
        for (const QString &path : rows.enabled) {
            if (!markedBefore.contains(path)) {
                newlyMarked.append(path);
                changedApps.insert(path);
            }
        }
        for (const QString &path : rows.disabled) {
            if (markedBefore.contains(path)) {
                newlyUnmarked.append(path);
                changedApps.insert(path);
            }
        }
        working.update(rows.permissionID, newlyMarked, newlyUnmarked);
        enabledByPermission.insert(rows.permissionID, rows.enabled);
        disabledByPermission.insert(rows.permissionID, rows.disabled);
    }
    set(liveEnabledByPermission, std::move(enabledByPermission), &AppModel::liveEnabledByPermissionChanged);
    set(liveDisabledByPermission, std::move(disabledByPermission), &AppModel::liveDisabledByPermissionChanged);

    // One save per reading, however many marks it changed; only their apps' progress is counted again.
    if (!changedApps.isEmpty())
        commitGrants(std::move(working), changedApps, SaveTiming::inBackground);
    lastAppliedReading = AppliedReading{grants, candidates->version, configGeneration};
}

// --- Queries

LivePermissionStatus AppModel::liveStatus(const QString &permissionID, const QString &appPath) const
{
    const QString path = standardizedPath(appPath);
    if (d->liveEnabledByPermission.value(permissionID).contains(path))
        return LivePermissionStatus::enabled;
    if (d->liveDisabledByPermission.value(permissionID).contains(path))
        return LivePermissionStatus::disabledInList;
    return LivePermissionStatus::unknown;
}

std::optional<DragProtectionReason> AppModel::dragProtection(const QString &permissionID, const QString &appPath) const
{
    const QString path = standardizedPath(appPath);
    return SystemSettingsPaneMatcher::dragProtection(
        permissionID, liveStatus(permissionID, path), d->grants.isMarked(permissionID, path),
        [&](const QString &broader) {
            return liveStatus(broader, path) == LivePermissionStatus::enabled || d->grants.isMarked(broader, path);
        });
}

bool AppModel::isLiveSynced(const QString &permissionID) const
{
    if (!d->hasAccessibilityAccess || !d->livePaneSnapshot)
        return false;
    // The Screen Recording pane also shows the audio-only switches.
    return SystemSettingsPaneMatcher::windowTitleMatchesPermissionID(d->livePaneSnapshot->windowTitle, permissionID,
                                                                     d->config);
}

std::optional<PermissionDefinition> AppModel::activePermission() const
{
    switch (d->route.kind()) {
    case AppRoute::Kind::appGuide: {
        const QList<AppGuideStep> steps = buildSteps(d->route.appPath());
        if (d->currentStepIndex >= 0 && d->currentStepIndex < steps.size())
            return steps.at(d->currentStepIndex).definition;
        return d->definition(d->selectedPermissionID);
    }
    case AppRoute::Kind::permissionStage:
        if (auto definition = d->definition(d->route.permissionID()))
            return definition;
        break;
    default:
        if (auto definition = d->definition(d->selectedPermissionID))
            return definition;
        break;
    }
    const QList<PermissionDefinition> drag = dragPermissions();
    return drag.isEmpty() ? std::nullopt : std::optional<PermissionDefinition>(drag.first());
}

QString AppModel::shortPaneTitle(const QString &permissionID) const
{
    if (auto definition = d->definition(permissionID))
        return definition->localizedShortTitle(d->language);
    const QString key = QStringLiteral("permission.") + permissionID;
    if (auto text = L10n::optional(key + QStringLiteral(".shortTitle"), d->language))
        return *text;
    if (auto text = L10n::optional(key + QStringLiteral(".title"), d->language))
        return *text;
    return permissionID;
}

// --- Operations

void AppModel::openSettings(const PermissionDefinition &definition, const std::optional<QString> &openedBanner)
{
    State::Batch batch(*d);
    const SystemSettingsLinks::OpenResult result =
        SystemSettingsLinks::openPrivacyPane(definition.anchor, d->settingsPrefix(), coldLaunchRetryDelay);
    d->set(d->lastOpenError, result.errorDescription, &AppModel::lastOpenErrorChanged);
    if (result.errorDescription)
        return;
    QSet<QString> opened = d->openedPermissionIDs;
    opened.insert(definition.id);
    d->set(d->openedPermissionIDs, std::move(opened), &AppModel::openedPermissionIDsChanged);
    d->flashStatus(openedBanner ? *openedBanner
                                : d->t(QStringLiteral("status.openedSettings"), {definition.localizedShortTitle(d->language)}));
    d->scheduleLivePollsAfterSettingsChange();
}

void AppModel::guideToSettings(const PermissionDefinition &definition, bool autoPinForDrag,
                               const std::optional<QString> &openedBanner)
{
    State::Batch batch(*d);
    d->set(d->selectedPermissionID, definition.id, &AppModel::selectedPermissionIDChanged);
    if (autoPinForDrag && definition.dragSupported && !d->isPinned) {
        // The window moves first; Settings comes forward once it has.
        d->set(d->isPinned, true, &AppModel::isPinnedChanged);
        d->scheduler().after(pinThenOpenDelay, this,
                             [this, definition, openedBanner] { openSettings(definition, openedBanner); });
        return;
    }
    openSettings(definition, openedBanner);
}

void AppModel::togglePinned()
{
    State::Batch batch(*d);
    if (d->isPinned) {
        d->set(d->isPinned, false, &AppModel::isPinnedChanged);
        return;
    }
    d->set(d->isPinned, true, &AppModel::isPinnedChanged);
    if (auto definition = activePermission())
        openSettings(*definition);
}

void AppModel::enableLiveDetection()
{
    State::Batch batch(*d);
    Accessibility *accessibility = d->env.accessibility;
    if (accessibility)
        accessibility->requestTrust(true);
    const bool trusted = accessibility && accessibility->isProcessTrusted();
    d->set(d->hasAccessibilityAccess, trusted, &AppModel::hasAccessibilityAccessChanged);
    if (trusted) {
        d->flashStatus(d->t(QStringLiteral("status.liveEnabled")));
        pollSystemSettingsNow();
        return;
    }
    if (auto definition = d->definition(accessibilityID))
        SystemSettingsLinks::openPrivacyPane(definition->anchor, d->settingsPrefix(), coldLaunchRetryDelay);
    d->flashStatus(d->t(QStringLiteral("status.liveEnablePrompt")));
}

void AppModel::refreshAccessibilityTrustAndPoll()
{
    State::Batch batch(*d);
    const bool trusted = d->env.accessibility && d->env.accessibility->isProcessTrusted();
    if (d->set(d->hasAccessibilityAccess, trusted, &AppModel::hasAccessibilityAccessChanged) && trusted)
        d->flashStatus(d->t(QStringLiteral("status.liveActive")));
    d->pollSystemSettingsIfNeeded(true);
}

void AppModel::applicationBecameActive()
{
    d->scheduler().after(0, this, [this] { refreshAccessibilityTrustAndPoll(); });
}

void AppModel::pollSystemSettingsNow()
{
    if (!d->hasAccessibilityAccess || d->isPollingSystemSettings || !d->env.accessibility)
        return;
    // One reading at a time; the flag is cleared when its result is applied.
    d->isPollingSystemSettings = true;
    // The rows are matched to the applications there too: it reads their bundles for names.
    d->executor().startTask(
        this, Executor::Priority::Utility,
        [accessibility = d->env.accessibility, config = d->config, generation = d->configGeneration,
         memo = d->paneReadingMemo, matcher = d->liveRowMatcher, candidates = d->currentLiveCandidates()] {
            PaneReading reading{SystemSettingsReader::readCurrentPane(*accessibility, config, generation, *memo), {}};
            if (reading.snapshot)
                reading.matched = matcher->match(*candidates, *reading.snapshot, config, generation);
            return reading;
        },
        [this](PaneReading reading) {
            State::Batch batch(*d);
            d->isPollingSystemSettings = false;
            d->applyLiveSnapshot(reading.snapshot, std::move(reading.matched));
        });
}

} // namespace velmora
