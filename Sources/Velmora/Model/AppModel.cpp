/*
 * Holds the application's state in one State object and publishes changes to it. Public actions
 * open a Batch, then write fields through set() with the matching change signal, and shared State
 * helpers handle routes, status texts and saving. The constructor works in a fixed order:
 * environment, language, configuration, state files and catalogue, then the watcher, notifications
 * and tick, and last the launch options. Save failures are kept per file path and merged with the
 * load warning into one configWarning.
 */
#include "AppModel.h"

#include "Accessibility.h"
#include "AppCatalog.h"
#include "AppLauncher.h"
#include "AppModelState.h"
#include "AppPath.h"
#include "CoreError.h"
#include "L10n.h"
#include "LaunchOptions.h"
#include "NotificationCenter.h"
#include "Pasteboard.h"
#include "PresetStore.h"
#include "Scheduler.h"
#include "ThreadPoolExecutor.h"
#include "TimerScheduler.h"
#include "UserDefaults.h"
#include "Workspace.h"

#include <QDir>
#include <QUrl>

namespace velmora {

namespace {
// appTriggeredPermissions() returns its definitions in this order.
const QStringList featuredNonDragIDs = {
    QStringLiteral("automation"), QStringLiteral("filesAndFolders"), QStringLiteral("camera"),
    QStringLiteral("microphone"), QStringLiteral("localNetwork"),
};
const AnimationHint routeChangeAnimation = AnimationHint::easeOut(0.16);
const AnimationHint toastInAnimation = AnimationHint::easeInOut(0.16);
const AnimationHint toastOutAnimation = AnimationHint::easeInOut(0.22);
constexpr double toastSeconds = 2.2;
constexpr double pollIntervalSeconds = 1.0;
} // namespace

// --- Shared helpers

Scheduler &AppModel::State::scheduler() const
{
    // A scheduler from the environment wins. The constructor creates the own one when none was
    // given, and must do so before anything calls this.
    return env.scheduler ? *env.scheduler : *ownScheduler;
}

Executor &AppModel::State::executor() const
{
    return env.executor ? *env.executor : *ownExecutor;
}

InfoPlistMappings AppModel::State::mappings() const
{
    // Until a configuration has loaded, callers get default mappings and need no check of their
    // own.
    return config ? config->infoPlistMappings : InfoPlistMappings();
}

QString AppModel::State::t(const QString &key, const FormatArgs &args) const
{
    // Always a format, also without arguments, so a table's "%%" shows as one percent sign.
    return TextFormatter::format(L10n::tr(key, language), args, language.locale());
}

void AppModel::State::setRoute(const AppRoute &newRoute, const AnimationHint &animation)
{
    // Going to the current route does nothing, and the hint of the last real change stays in
    // place.
    if (route == newRoute)
        return;
    // Stored before the route, so that a view reacting to routeChanged reads the hint that belongs
    // to this change.
    routeAnimation = animation;
    set(route, newRoute, &AppModel::routeChanged);
}

void AppModel::State::unpinAndGo(const AppRoute &newRoute)
{
    set(isPinned, false, &AppModel::isPinnedChanged);
    setRoute(newRoute, routeChangeAnimation);
}

void AppModel::State::flashStatus(const QString &text)
{
    statusAnimation = toastInAnimation;
    set(statusBanner, std::optional<QString>(text), &AppModel::statusBannerChanged);
    // Never cancelled: a newer text survives because the reset compares the text it was made for.
    scheduler().after(toastSeconds, model, [this, text] {
        // With A shown at 0 s and B at 1 s, the timer for A fires at 2.2 s, finds B and leaves it;
        // the timer for B clears it at 3.2 s.
        if (statusBanner != text)
            return;
        // The timer runs after the caller's batch has ended, so it opens its own.
        Batch batch(*this);
        statusAnimation = toastOutAnimation;
        set(statusBanner, std::optional<QString>(), &AppModel::statusBannerChanged);
    });
}

void AppModel::State::setConfigLoadWarning(const std::optional<QString> &warning)
{
    // Kept apart from the save failures, so a reload can replace or clear the load warning without
    // losing them.
    configLoadWarning = warning;
    publishConfigWarning();
}

void AppModel::State::publishConfigWarning()
{
    QStringList lines;
    // The load warning comes first, then one line for each file whose last save failed. With
    // neither, the published warning is absent and not an empty text.
    if (configLoadWarning)
        lines.append(*configLoadWarning);
    lines.append(saveFailures.values());
    set(configWarning, lines.isEmpty() ? std::optional<QString>() : std::optional<QString>(lines.join(u'\n')),
        &AppModel::configWarningChanged);
}

void AppModel::State::saveStateFile(StateFile file)
{
    const auto pathOf = [this](StateFile which) {
        return which == StateFile::shelf ? shelfStore->fileURL() : grantStore->fileURL();
    };
    bool changed = false;
    std::optional<QString> firstFailure;
    const auto attempt = [&](StateFile which) {
        const QString path = pathOf(which);
        std::optional<QString> failure;
        try {
            if (which == StateFile::shelf) {
                shelfStore->save(shelfState);
            } else {
                // Claims the newest number before writing. The result of a background save started
                // earlier is then ignored when it arrives, even if this save throws.
                grantOutcomeOrder = ++grantSaveOrder;
                grantStore->saveInOrder(grants, grantSaveOrder);
            }
        } catch (const CoreError &error) {
            // A failed save becomes text here and does not reach the caller as an exception.
            failure = saveFailureText(path, error.description());
            if (!firstFailure)
                firstFailure = failure;
        }
        changed |= noteSaveOutcome(path, failure);
    };
    attempt(file);
    const StateFile other = file == StateFile::shelf ? StateFile::grants : StateFile::shelf;
    // The other file is tried again only if its last save failed, so one working change can also
    // clear an older failure.
    if (saveFailures.contains(pathOf(other)))
        attempt(other);
    // Published once after both attempts, and only when the failure table really changed.
    if (changed)
        publishConfigWarning();
    if (firstFailure)
        flashStatus(*firstFailure);   // the file this change was for comes first
}

QString AppModel::State::saveFailureText(const QString &path, const QString &reason) const
{
    return t(QStringLiteral("status.saveFailed"), {path, reason});
}

bool AppModel::State::noteSaveOutcome(const QString &path, const std::optional<QString> &failure)
{
    // The return value tells whether the table changed. A success counts only if it removes an
    // earlier failure, and the same failure text twice in a row does not count.
    if (!failure)
        return saveFailures.remove(path) > 0;
    const bool changed = saveFailures.value(path) != *failure;
    saveFailures.insert(path, *failure);
    return changed;
}

void AppModel::State::saveGrantsInBackground()
{
    // A shelf whose last save failed is tried again with every change, as saveStateFile does.
    if (saveFailures.contains(shelfStore->fileURL()))
        saveStateFile(StateFile::shelf);
    // Numbers are handed out when a save is requested, not when it runs. If saves 4 and 5 are
    // started and 5 reports first, the result of 4 is dropped because 4 < 5.
    const quint64 order = ++grantSaveOrder;
    executor().startTask(
        model, Executor::Priority::Utility,
        [store = grantStore, state = grants, order]() -> std::optional<QString> {
            try {
                store->saveInOrder(state, order);
                return std::nullopt;
            } catch (const CoreError &error) {
                // Only the reason travels back; the full message is built in the completion step,
                // which can use the model's language.
                return error.description();
            }
        },
        [this, order](std::optional<QString> error) {
            // A later save's outcome, already taken, tells more about the file than this one.
            if (order < grantOutcomeOrder)
                return;
            grantOutcomeOrder = order;
            const QString path = grantStore->fileURL();
            const std::optional<QString> failure =
                error ? std::optional<QString>(saveFailureText(path, *error)) : std::nullopt;
            if (noteSaveOutcome(path, failure))
                publishConfigWarning();
            if (failure)
                flashStatus(*failure);
        });
}

// --- Start-up

AppLanguage AppModel::startUpLanguage(const LanguagePreference &saved, const LaunchOptions &options)
{
    // A language from the launch options beats the saved preference and is not written back here,
    // so it lasts for this run only.
    return options.language.value_or(saved.resolved(AppLanguage::systemPreferredLanguages()));
}

AppModel::AppModel(Environment environment, QObject *parent)
    : QObject(parent), d(std::make_unique<State>(this))
{
    State::Batch batch(*d);
    // The parameter is moved from here, so everything below reads d->env.
    d->env = std::move(environment);
    // The fallbacks must exist before the steps below, since the watcher, the notifications and
    // the tick all call scheduler().
    if (!d->env.scheduler)
        d->ownScheduler = std::make_unique<TimerScheduler>();
    if (!d->env.executor)
        d->ownExecutor = std::make_unique<ThreadPoolExecutor>();

    // 1. Defaults (in the State's initialisers) and the trust of the process.
    d->hasAccessibilityAccess = d->env.accessibility && d->env.accessibility->isProcessTrusted();

    // 2. The state files; nothing is read yet.
    const QString supportDirectory = PresetStore::appSupportDirectory();
    d->shelfStore = std::make_unique<AgentShelfStore>(supportDirectory + QStringLiteral("/agent-shelf.json"));
    // Shared, unlike the shelf store, because saveGrantsInBackground() hands it to tasks that may
    // outlive the model.
    d->grantStore = std::make_shared<GrantLogStore>(supportDirectory + QStringLiteral("/grants.json"));

    // 3. The saved language, 4. overridden for this run by "--lang".
    const LaunchOptions options = LaunchOptions::parse(d->env.arguments);
    d->languagePreference = LanguagePreference::load(*UserDefaults::standard());
    d->language = startUpLanguage(d->languagePreference, options);
    // Set before the configuration loads, so texts made during loading already use the right
    // language.
    L10n::setCurrentLanguage(d->language);

    // 5.-8.
    reloadConfig();
    d->shelfState = d->shelfStore->load();
    d->grants = d->grantStore->load();
    // reloadConfig() has already done this, but before the shelf and the grants were read.
    d->rebuildDerivedCaches();
    refreshCatalog(true);

    // 9. A change in an application folder rescans (debounced by the watcher).
    d->watcher = std::make_unique<DirectoryWatcher>(d->env.appRoots.value_or(AppCatalog::defaultRoots()), d->scheduler(),
                                                    [this] { refreshCatalog(false); });

    // 10. Notifications, handled in a later turn of the main loop.
    d->notificationSubscription = connect(
        &NotificationCenter::shared(), &NotificationCenter::posted, this,
        [this](const QString &name, const QVariant &object) {
            // Both the name and the type of the payload must match; other notifications are
            // ignored.
            if (name == Notifications::openApp && object.metaType() == QMetaType::fromType<QUrl>()) {
                const QUrl url = object.toUrl();
                // A URL that is not a local file has no path to open a guide for.
                if (!url.isLocalFile())
                    return;
                d->scheduler().after(0, this, [this, path = url.toLocalFile()] { openAppGuide(path); });
            } else if (name == Notifications::selectPane && object.metaType() == QMetaType::fromType<QString>()) {
                d->scheduler().after(0, this, [this, id = object.toString()] { openPermissionStage(id); });
            }
        });

    // 11. The one-second tick.
    d->tick = d->scheduler().every(pollIntervalSeconds, this, [this] {
        State::Batch tickBatch(*d);
        d->pollSystemSettingsIfNeeded(false);
    });

    // 12. The remaining options; their route changes are not animated.
    if (options.paneID) {
        // Comes after reloadConfig(), whose fallback selection would otherwise replace this one if
        // the configuration does not define it.
        d->set(d->selectedPermissionID, *options.paneID, &AppModel::selectedPermissionIDChanged);
    }
    std::optional<QString> selectedPath;
    if (options.selectPath) {
        // A relative path is taken from the current directory. The app goes on the shelf whatever
        // the destination is.
        selectedPath = standardizedPath(QDir::current().absoluteFilePath(*options.selectPath));
        pinToShelf(*selectedPath);
    }
    using Destination = LaunchOptions::Destination;
    switch (options.destination) {
    case Destination::unchanged:
        break;
    case Destination::home:
        d->setRoute(AppRoute::home(), AnimationHint::none());
        break;
    case Destination::appGuide:
        // This destination needs options.selectPath, and permissionStage below needs
        // options.paneID, since both values are read directly.
        d->openAppGuide(*selectedPath, AnimationHint::none());
        break;
    case Destination::pickApp:
        d->setRoute(AppRoute::pickApp(), AnimationHint::none());
        break;
    case Destination::permissionStage:
        d->setRoute(AppRoute::permissionStage(*options.paneID), AnimationHint::none());
        break;
    case Destination::pickPermission:
        d->setRoute(AppRoute::pickPermission(), AnimationHint::none());
        break;
    }
    if (options.pinned)
        setIsPinned(true);
}

AppModel::~AppModel()
{
    // The tick's callback uses this object and its State, so it is stopped before either is
    // destroyed.
    d->tick.cancel();
    d->pendingSettingsSyncWorkItem.cancel();
    disconnect(d->notificationSubscription);
}

// --- Published fields

const AppRoute &AppModel::route() const { return d->route; }
const QList<InstalledApp> &AppModel::apps() const { return d->apps; }
const QList<InstalledApp> &AppModel::agentApps() const { return d->agentApps; }
const QList<InstalledApp> &AppModel::recentApps() const { return d->recentApps; }
const InstalledApp *AppModel::listedApp(const QString &identity) const
{
    const auto found = d->appsByID.constFind(identity);
    // Points into the hash, so use it at once: a change to appsByID can make it invalid. Null
    // means that no listed app has this identity.
    return found != d->appsByID.cend() ? &*found : nullptr;
}
const AgentShelfState &AppModel::shelfState() const { return d->shelfState; }
bool AppModel::isScanning() const { return d->isScanning; }
const std::optional<NewAppNotice> &AppModel::notice() const { return d->notice; }
const QHash<QString, QList<UsageDeclaration>> &AppModel::declarationsByPath() const { return d->declarationsByPath; }
const LanguagePreference &AppModel::languagePreference() const { return d->languagePreference; }
AppLanguage AppModel::language() const { return d->language; }
const std::optional<PresetConfig> &AppModel::config() const { return d->config; }
bool AppModel::usingUserConfigOverride() const { return d->usingUserConfigOverride; }
const std::optional<QString> &AppModel::configWarning() const { return d->configWarning; }
const QString &AppModel::selectedPermissionID() const { return d->selectedPermissionID; }
const std::optional<QString> &AppModel::lastOpenError() const { return d->lastOpenError; }
const std::optional<QString> &AppModel::statusBanner() const { return d->statusBanner; }
const QSet<QString> &AppModel::openedPermissionIDs() const { return d->openedPermissionIDs; }
const GrantLogState &AppModel::grants() const { return d->grants; }
const std::optional<QString> &AppModel::inspectedAppURL() const { return d->inspectedAppURL; }
const std::optional<AppInspection> &AppModel::inspection() const { return d->inspection; }
bool AppModel::isInspecting() const { return d->isInspecting; }
int AppModel::currentStepIndex() const { return d->currentStepIndex; }
bool AppModel::showingAppCompletion() const { return d->showingAppCompletion; }
const QHash<QString, QStringList> &AppModel::extraGuidePermissionsByPath() const { return d->extraGuidePermissionsByPath; }
bool AppModel::isPinned() const { return d->isPinned; }
bool AppModel::hasAccessibilityAccess() const { return d->hasAccessibilityAccess; }
const std::optional<LivePaneSnapshot> &AppModel::livePaneSnapshot() const { return d->livePaneSnapshot; }
const QHash<QString, QSet<QString>> &AppModel::liveEnabledByPermission() const { return d->liveEnabledByPermission; }
const QHash<QString, QSet<QString>> &AppModel::liveDisabledByPermission() const { return d->liveDisabledByPermission; }
const QSet<QString> &AppModel::agentAppIDs() const { return d->agentAppIDs; }
// Hands out a reference that callers can write to; such a write sends no change signal.
AppModel::StepTransitionDirection &AppModel::stepTransitionDirection() { return d->stepTransitionDirection; }

AnimationHint AppModel::routeAnimation() const { return d->routeAnimation; }
AnimationHint AppModel::stepAnimation() const { return d->stepAnimation; }
AnimationHint AppModel::statusAnimation() const { return d->statusAnimation; }

void AppModel::setIsPinned(bool pinned)
{
    State::Batch batch(*d);
    d->set(d->isPinned, pinned, &AppModel::isPinnedChanged);
}

void AppModel::clearNotice()
{
    State::Batch batch(*d);
    d->set(d->notice, std::optional<NewAppNotice>(), &AppModel::noticeChanged);
}

// --- Text and status

QString AppModel::t(const QString &key, const FormatArgs &args) const
{
    return d->t(key, args);
}

void AppModel::flashStatus(const QString &text)
{
    State::Batch batch(*d);
    d->flashStatus(text);
}

void AppModel::copyPath(const QString &appPath)
{
    State::Batch batch(*d);
    if (d->env.pasteboard)
        d->env.pasteboard->setPlainText(appPath);
    d->flashStatus(d->t(QStringLiteral("status.copiedPath")));
}

void AppModel::copyTriggerPrompt(const QString &prompt, const std::optional<QString> &banner)
{
    State::Batch batch(*d);
    if (d->env.pasteboard)
        d->env.pasteboard->setPlainText(prompt);
    // A banner from the caller replaces the standard text.
    d->flashStatus(banner ? *banner : d->t(QStringLiteral("status.copiedPrompt")));
}

bool AppModel::revealInFileManager(const QString &path)
{
    // Gives false when the environment has no launcher.
    return d->env.launcher && d->env.launcher->revealInFileManager(standardizedPath(path));
}

// --- Configuration and language

QString AppModel::configSourceDescription() const
{
    return d->t(d->usingUserConfigOverride ? QStringLiteral("config.sourceUser") : QStringLiteral("config.sourceBundled"));
}

QList<PermissionDefinition> AppModel::dragPermissions() const
{
    QList<PermissionDefinition> result;
    if (d->config) {
        for (const auto &definition : d->config->permissions)
            if (definition.dragSupported)
                result.append(definition);
    }
    return result;
}

QList<PermissionDefinition> AppModel::appTriggeredPermissions() const
{
    QList<PermissionDefinition> result;
    for (const QString &id : featuredNonDragIDs)
        if (auto definition = d->definition(id))
            result.append(*definition);
    return result;
}

void AppModel::reloadConfig()
{
    State::Batch batch(*d);
    try {
        PresetStore::LoadResult result = PresetStore::load();
        // set() reports whether the value differs. Loading an equal configuration therefore keeps
        // the cached expectations and the generation number.
        if (d->set(d->config, std::optional<PresetConfig>(std::move(result.config)), &AppModel::configChanged)) {
            d->expectationsByPath.clear();
            ++d->configGeneration;
        }
        d->setConfigLoadWarning(result.warning);
        d->set(d->usingUserConfigOverride, result.usingUserOverride, &AppModel::usingUserConfigOverrideChanged);
        const QList<PermissionDefinition> drag = dragPermissions();
        // A selection that is still defined survives the reload; otherwise the first draggable
        // permission takes its place, if there is one.
        if (!d->definition(d->selectedPermissionID) && !drag.isEmpty())
            d->set(d->selectedPermissionID, drag.first().id, &AppModel::selectedPermissionIDChanged);
    } catch (const CoreError &error) {
        // When loading throws, the configuration in use stays and only the warning changes.
        d->setConfigLoadWarning(error.description());
    }
    // These steps run after a failed load too.
    d->refreshDeclarationsCache();
    d->rebuildDerivedCaches();
    d->reinspectCurrentApp();
}

void AppModel::editCustomPresets()
{
    State::Batch batch(*d);
    try {
        const QString path = PresetStore::ensureUserConfig();
        Workspace::shared().openUrl(QUrl::fromLocalFile(path));
    } catch (const CoreError &error) {
        // Shown in place of the load warning until the next reload sets it again.
        d->setConfigLoadWarning(d->t(QStringLiteral("config.createError"), {error.description()}));
    }
}

void AppModel::setLanguagePreference(const LanguagePreference &preference)
{
    State::Batch batch(*d);
    d->set(d->languagePreference, preference, &AppModel::languagePreferenceChanged);
    preference.save(*UserDefaults::standard());
    // Resolved from the preference alone, so a choice made here also ends a language set by the
    // launch options.
    const AppLanguage resolved = preference.resolved(AppLanguage::systemPreferredLanguages());
    // Switched before the language field, so that code reacting to languageChanged already
    // translates into the new language.
    L10n::setCurrentLanguage(resolved);
    d->set(d->language, resolved, &AppModel::languageChanged);
    // Both steps come after the language is set, since what they rebuild may hold translated text.
    d->refreshDeclarationsCache();
    d->reinspectCurrentApp();
}

// --- Navigation

void AppModel::goHome()
{
    State::Batch batch(*d);
    d->unpinAndGo(AppRoute::home());
}

void AppModel::goToPickApp()
{
    State::Batch batch(*d);
    d->unpinAndGo(AppRoute::pickApp());
}

void AppModel::goToPickPermission()
{
    State::Batch batch(*d);
    d->unpinAndGo(AppRoute::pickPermission());
}

void AppModel::openPermissionStage(const QString &permissionID)
{
    State::Batch batch(*d);
    d->set(d->selectedPermissionID, permissionID, &AppModel::selectedPermissionIDChanged);
    // Unlike the goTo methods this does not unpin, so a pinned window stays pinned.
    d->setRoute(AppRoute::permissionStage(permissionID), routeChangeAnimation);
}

void AppModel::goBack()
{
    State::Batch batch(*d);
    using Kind = AppRoute::Kind;
    const Kind kind = d->route.kind();
    if (kind == Kind::home)
        return;
    const bool onGuideOrStage = kind == Kind::appGuide || kind == Kind::permissionStage;
    // On a guide or a stage the first step back only restores the normal window.
    if (onGuideOrStage && d->isPinned) {
        // From a pinned guide, the first call unpins and the second goes to the app picker.
        d->set(d->isPinned, false, &AppModel::isPinnedChanged);
        return;
    }
    // A guide returns to the app picker, a stage to the permission picker, and the remaining
    // routes to home.
    d->unpinAndGo(kind == Kind::appGuide            ? AppRoute::pickApp()
                  : kind == Kind::permissionStage ? AppRoute::pickPermission()
                                                  : AppRoute::home());
}

} // namespace velmora
