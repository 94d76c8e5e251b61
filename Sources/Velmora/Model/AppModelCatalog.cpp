// The catalogue, the inspection of the guided application and the agent shelf.

#include "AppModel.h"

#include "AppCatalog.h"
#include "AppChooser.h"
#include "AppLauncher.h"
#include "AppInspector.h"
#include "AppModelState.h"
#include "AppPath.h"
#include "CodeSignatureReader.h"
#include "Executor.h"
#include "L10n.h"
#include "AgentCatalog.h"
#include "PermissionGapAnalyzer.h"

#include <QUuid>

namespace velmora {

namespace {

// Passed to AppCatalog::recentlyChanged, so it shapes both the published recentApps and the second
// group of icons that iconPriorityPaths asks to prepare.
constexpr qsizetype recentAppsLimit = 12;

using DeclarationsByPath = QHash<QString, QList<UsageDeclaration>>;

// The quick declarations of every application that has any, by identity.
DeclarationsByPath quickDeclarationsOf(const QList<InstalledApp> &apps, const InfoPlistMappings &mappings)
{
    DeclarationsByPath result;
    for (const InstalledApp &app : apps) {
        // An application without declarations gets no entry here, so a missing key in the result
        // covers that case and readers need not expect an empty list from a scan.
        QList<UsageDeclaration> declarations = PermissionGapAnalyzer::quickDeclarations(app.url, mappings);
        if (!declarations.isEmpty())
            result.insert(app.id(), std::move(declarations));
    }
    return result;
}

// `identity` must already be standardized: only the stored paths are normalised for the
// comparison, so a raw path passed as `identity` could fail to match its own entry.
bool containsStandardized(const QStringList &paths, const QString &identity)
{
    return std::any_of(paths.cbegin(), paths.cend(),
                       [&](const QString &path) { return standardizedPath(path) == identity; });
}

// Removes every entry that standardizes to `identity`, so several spellings of one path leave the
// list together.
void removeStandardized(QStringList &paths, const QString &identity)
{
    paths.removeIf([&](const QString &path) { return standardizedPath(path) == identity; });
}

// Keeps the order of the input and any repeats; paths that are not application bundles are dropped
// silently, so an empty result means there is nothing to add.
QStringList appBundlesAmong(const QStringList &paths)
{
    QStringList bundles;
    for (const QString &path : paths)
        if (AppCatalog::isAppBundle(path))
            bundles.append(path);
    return bundles;
}

// Filled on a background task and handed over whole to the main-thread step, so the worker writes
// to no model state. The generation tells adoptExpectations which configuration the expectations
// were computed for.
struct ScanResult {
    QList<InstalledApp> apps;
    DeclarationsByPath declarations;
    AppExpectations expectations;  // for the configuration of `configGeneration`
    quint64 configGeneration = 0;
};

// What inspect() reads from the code signature in the background; it is merged into the inspection
// that is already published.
struct SignatureResult {
    CodeSignatureReader::Entitlements entitlements;
    std::optional<QString> summary;
};

} // namespace

// --- Private steps

void AppModel::State::rebuildDerivedCaches(bool catalogueChanged)
{
    // Resolved from the current apps, config and shelfState, so callers must update those three
    // before calling this.
    QList<InstalledApp> shelf = AgentCatalog::resolveShelfApps(apps, config, shelfState);
    QSet<QString> shelfIDs;
    shelfIDs.reserve(shelf.size());
    for (const InstalledApp &app : shelf)
        shelfIDs.insert(app.id());
    const bool shelfChanged = set(agentApps, std::move(shelf), &AppModel::agentAppsChanged);
    // Replaced even when the shelf is unchanged, before the early return, so that isOnShelf()
    // always answers from the shelf just resolved.
    agentAppIDs = std::move(shelfIDs);
    if (!catalogueChanged && !shelfChanged)
        return;
    // Rebuilt from both lists, catalogue first. The contains check lets the first entry win, so an
    // application in both lists is stored as its catalogue copy, while one only on the shelf can
    // still be found.
    appsByID.clear();
    appsByID.reserve(apps.size() + agentApps.size());
    for (const QList<InstalledApp> *list : {&apps, &agentApps})
        for (const InstalledApp &app : *list)
            if (const QString identity = app.id(); !appsByID.contains(identity))
                appsByID.insert(identity, app);
    liveCandidatesStale = true;
    set(recentApps, AppCatalog::recentlyChanged(apps, recentAppsLimit), &AppModel::recentAppsChanged);
    // Comes last, after the lists and the identity index have been brought up to date.
    rebuildProgressCache();
}

// Shelf applications come first, then the recent ones, with an application in both groups listed
// once. With shelf A, B and recent B, C the result is A, B, C.
QStringList AppModel::State::iconPriorityPaths() const
{
    QStringList paths;
    QSet<QString> listed;
    const auto add = [&](const InstalledApp &app) {
        const QString identity = app.id();
        if (!listed.contains(identity)) {
            listed.insert(identity);
            paths.append(identity);
        }
    };
    for (const InstalledApp &app : agentApps)
        add(app);
    QSet<QString> recent;
    for (const InstalledApp &app : recentApps)
        recent.insert(app.id());
    // Walks the catalogue and not recentApps, so the recent group follows catalogue order; the set
    // above serves only as a membership test.
    for (const InstalledApp &app : apps) {
        if (recent.contains(app.id()))
            add(app);
    }
    return paths;
}

// Recomputes the declarations and expectations of the applications already held, without scanning
// the folders again. Does nothing until there is both a configuration and a non-empty catalogue.
void AppModel::State::refreshDeclarationsCache()
{
    if (!config || apps.isEmpty())
        return;
    // The task captures its inputs by value, so later changes to the model on the main thread
    // cannot reach it. The configuration generation is captured along with them and travels back
    // with the result.
    executor().startTask(
        model, Executor::Priority::Utility,
        [apps = apps, mappings = mappings(), config = *config, generation = configGeneration, known = expectationsByPath] {
            ScanResult result;
            result.declarations = quickDeclarationsOf(apps, mappings);
            result.expectations = expectationsOf(apps, result.declarations, config, known);
            result.configGeneration = generation;
            return result;
        },
        [this](ScanResult result) {
            Batch batch(*this);
            adoptExpectations(std::move(result.expectations), result.configGeneration);
            set(declarationsByPath, std::move(result.declarations), &AppModel::declarationsByPathChanged);
            // Follows both updates above, so progress is recounted once with the new expectations
            // and declarations in place.
            rebuildProgressCache();
        });
}

// Runs on the main thread inside the caller's Batch. New applications are compared with knownPaths
// before that set is replaced, and the derived caches are rebuilt only after apps and declarations
// are in place.
void AppModel::State::applyScan(const QList<InstalledApp> &scanned, const DeclarationsByPath &declarations,
                                bool initial)
{
    set(isScanning, false, &AppModel::isScanningChanged);

    // The model's own list again (the scan found no change): nothing new to announce or learn.
    const bool sameList = scanned.constData() == apps.constData() && scanned.size() == apps.size();
    QSet<QString> scannedIDs;
    // The test above compares buffers, not elements: copies of a QList share one buffer until
    // modified, so it is cheap. An equal list in another buffer merely takes the longer path
    // below.
    if (!sameList) {
        scannedIDs.reserve(scanned.size());
        for (const InstalledApp &app : scanned)
            scannedIDs.insert(app.id());
    }

    // Announce the newest application not seen before; the first result only learns what exists.
    if (!sameList && !initial && !knownPaths.isEmpty()) {
        const InstalledApp *newest = nullptr;
        for (const InstalledApp &app : scanned) {
            if (knownPaths.contains(app.id()))
                continue;
            // The strict comparison keeps the first of several equally recent applications: for
            // new ones dated 3, 5 and 5 in scan order, the second is announced. Only one notice is
            // raised however many are new.
            if (!newest || app.recencyDate() > newest->recencyDate())
                newest = &app;
        }
        if (newest)
            set(notice, std::optional<NewAppNotice>(NewAppNotice{QUuid::createUuid(), *newest}), &AppModel::noticeChanged);
    }
    if (!sameList)
        knownPaths = std::move(scannedIDs);
    const bool appsChanged = set(apps, scanned, &AppModel::appsChanged);
    const bool declarationsChanged = set(declarationsByPath, declarations, &AppModel::declarationsByPathChanged);
    // A change in declarations alone also forces the full rebuild, because the early return in
    // rebuildDerivedCaches would otherwise skip the progress cache.
    rebuildDerivedCaches(appsChanged || declarationsChanged);
    if (env.prewarmIcons)
        env.prewarmIcons(iconPriorityPaths());
}

void AppModel::State::reinspectCurrentApp()
{
    if (!inspectedAppURL)
        return;
    // Copied before the field is cleared. Clearing is what makes inspect() run again, since it
    // returns early for a path that is already inspected.
    const QString path = *inspectedAppURL;
    set(inspectedAppURL, std::optional<QString>(), &AppModel::inspectedAppURLChanged);
    model->inspect(path);
}

// Takes the complete new state. Callers edit a copy of shelfState, so the comparison inside set()
// still sees the old value, and they rebuild the derived caches themselves afterwards.
void AppModel::State::setShelfState(const AgentShelfState &state)
{
    set(shelfState, state, &AppModel::shelfStateChanged);
    // Saved after every edit, changed or not; a failed save is shown and the next edit tries again.
    saveStateFile(StateFile::shelf);
}

void AppModel::State::addApps(const QStringList &bundles, bool openSingleApp)
{
    for (const QString &path : bundles)
        model->pinToShelf(path);
    // One bundle with openSingleApp opens its guide and shows no count here. One bundle without
    // the flag reports 1, and three bundles report 3 whatever the flag says.
    if (bundles.size() == 1 && openSingleApp)
        model->openAppGuide(bundles.first());
    else
        flashStatus(t(QStringLiteral("status.addedApps"), {int(bundles.size())}));
}

// Unlike the scan, this can store an empty list. inspect() does so for an application without
// declarations, and pinToShelf() then finds the key and does not read them again.
void AppModel::State::storeDeclarations(const QString &identity, const QList<UsageDeclaration> &declarations)
{
    const auto existing = declarationsByPath.constFind(identity);
    if (existing != declarationsByPath.cend() && *existing == declarations)
        return;
    declarationsByPath.insert(identity, declarations);
    // The hash is edited in place and not through set(), so the dirty mark and the signal have to
    // be raised by hand.
    dirty = true;
    emit model->declarationsByPathChanged();
}

// --- Operations

void AppModel::refreshCatalog(bool initial)
{
    State::Batch batch(*d);
    d->set(d->isScanning, true, &AppModel::isScanningChanged);
    // Scans are not serialised: each applies its own result, in the order they finish.
    d->executor().startTask(
        this, Executor::Priority::UserInitiated,
        [roots = d->env.appRoots.value_or(AppCatalog::defaultRoots()), mappings = d->mappings(), config = d->config,
         generation = d->configGeneration, known = d->expectationsByPath, previousApps = d->apps,
         previousDeclarations = d->declarationsByPath] {
            ScanResult result;
            // The declarations from the entries the scan read: each Info.plist is looked up once.
            for (AppCatalog::ScannedApp &scanned : AppCatalog::scanWithEntries(roots)) {
                // The identity and the URL are read before scanned.app is moved into the result
                // further down; moving it earlier would leave them reading a moved-from object.
                QList<UsageDeclaration> declarations =
                    AppInspector::usageDeclarations(scanned.catalogueEntries, scanned.app.url, mappings);
                if (!declarations.isEmpty())
                    result.declarations.insert(scanned.app.id(), std::move(declarations));
                result.apps.append(std::move(scanned.app));
            }
            // Found the same as the model holds: handed back as the model's own lists, which the
            // main thread then compares at once.
            if (result.apps == previousApps)
                result.apps = previousApps;
            if (result.declarations == previousDeclarations)
                result.declarations = previousDeclarations;
            // The gap analysis of every app here, so that the main thread only counts marks.
            if (config)
                result.expectations = State::expectationsOf(result.apps, result.declarations, *config, known);
            result.configGeneration = generation;
            return result;
        },
        [this, initial](ScanResult result) {
            State::Batch applyBatch(*d);
            // Adopted before applyScan, whose rebuild of the progress cache should already count
            // against the new expectations.
            d->adoptExpectations(std::move(result.expectations), result.configGeneration);
            d->applyScan(result.apps, result.declarations, initial);
        });
}

// Works in two stages: the inspection without signature details is published at once, then a
// background read fills in the sandbox flag, entitlement keys and signing summary. isInspecting is
// true in between.
void AppModel::inspect(const QString &appPath)
{
    State::Batch batch(*d);
    if (!d->config)
        return;
    const QString path = standardizedPath(appPath);
    // A repeated request for the same application neither repeats the work nor starts a second
    // signature read. The inspection must exist too, so a path without a result is still
    // inspected.
    if (d->inspectedAppURL && standardizedPath(*d->inspectedAppURL) == path && d->inspection)
        return;
    d->set(d->inspectedAppURL, std::optional<QString>(path), &AppModel::inspectedAppURLChanged);
    AppInspection inspection = AppInspector::inspect(path, d->mappings(), false);
    d->storeDeclarations(path, inspection.declarations);
    d->set(d->inspection, std::optional<AppInspection>(std::move(inspection)), &AppModel::inspectionChanged);
    d->liveCandidatesStale = true;
    d->set(d->isInspecting, true, &AppModel::isInspectingChanged);

    d->executor().startTask(
        this, Executor::Priority::UserInitiated,
        [path] { return SignatureResult{CodeSignatureReader::entitlements(path), CodeSignatureReader::signingSummary(path)}; },
        [this, path](SignatureResult result) {
            // Another application is inspected now: its own read will clear isInspecting.
            if (!d->inspectedAppURL || standardizedPath(*d->inspectedAppURL) != path)
                return;
            State::Batch applyBatch(*d);
            d->set(d->isInspecting, false, &AppModel::isInspectingChanged);
            if (d->inspection) {
                // Edits a copy and publishes it through set(), so the change signal depends on
                // whether the signature read altered anything.
                AppInspection withSignature = *d->inspection;
                withSignature.isSandboxed = result.entitlements.isSandboxed;
                withSignature.entitlementKeys = result.entitlements.keys;
                withSignature.signingInfo = result.summary;
                d->set(d->inspection, std::optional<AppInspection>(std::move(withSignature)), &AppModel::inspectionChanged);
            }
        });
}

// Pinning also lifts an earlier hide, so a path never ends up in both lists through this call. An
// application already pinned keeps its position.
void AppModel::pinToShelf(const QString &appPath)
{
    State::Batch batch(*d);
    const QString identity = standardizedPath(appPath);
    AgentShelfState shelf = d->shelfState;
    removeStandardized(shelf.hiddenPaths, identity);
    if (!containsStandardized(shelf.pinnedPaths, identity))
        shelf.pinnedPaths.append(identity);
    d->setShelfState(shelf);

    // A pinned application may lie outside the scanned folders and so have no declarations yet;
    // they are read here, before the rebuild below.
    if (d->config && !d->declarationsByPath.contains(identity)) {
        QList<UsageDeclaration> declarations = PermissionGapAnalyzer::quickDeclarations(appPath, d->mappings());
        if (!declarations.isEmpty())
            d->storeDeclarations(identity, declarations);
    }
    d->rebuildDerivedCaches();
}

void AppModel::removeFromShelf(const QString &appPath)
{
    State::Batch batch(*d);
    const QString identity = standardizedPath(appPath);
    AgentShelfState shelf = d->shelfState;
    removeStandardized(shelf.pinnedPaths, identity);
    // Looked up in the catalogue only. An application that is on the shelf purely through a pin is
    // not found here, and unpinning it is enough.
    const auto app = std::find_if(d->apps.cbegin(), d->apps.cend(),
                                  [&](const InstalledApp &candidate) { return candidate.id() == identity; });
    // Only an automatic agent needs hiding; anything else leaves the shelf once unpinned.
    if (app != d->apps.cend() && AgentCatalog::isAutoDetectedAgent(*app, d->config)
        && !containsStandardized(shelf.hiddenPaths, identity))
        shelf.hiddenPaths.append(identity);
    d->setShelfState(shelf);
    d->rebuildDerivedCaches();
}

// A default state has neither pins nor hides of the user's, so the rebuild that follows leaves the
// shelf to automatic detection.
void AppModel::resetShelfToAutoDetected()
{
    State::Batch batch(*d);
    d->setShelfState(AgentShelfState());
    d->rebuildDerivedCaches();
    d->flashStatus(L10n::tr(QStringLiteral("status.shelfReset"), d->language));
}

// Covers automatically detected agents as well as pinned applications, because it asks the
// resolved shelf and not the saved pins.
bool AppModel::isOnShelf(const QString &appPath) const
{
    return d->agentAppIDs.contains(standardizedPath(appPath));
}

void AppModel::chooseAppWithPanel()
{
    State::Batch batch(*d);
    if (!d->env.appChooser)
        return;
    const AppChooserRequest request{d->t(QStringLiteral("panel.chooseAppTitle")), d->t(QStringLiteral("common.choose")),
                                    QStringLiteral("/Applications")};
    // A choice that yields no application bundle changes nothing and shows no message.
    const QStringList bundles = appBundlesAmong(d->env.appChooser->chooseApps(request));
    if (!bundles.isEmpty())
        d->addApps(bundles, true);
}

// Returns true only when at least one path was an application bundle; in a mixed drop the other
// paths are ignored.
bool AppModel::handleDrop(const QStringList &paths)
{
    State::Batch batch(*d);
    const QStringList bundles = appBundlesAmong(paths);
    if (bundles.isEmpty())
        return false;
    // A single app dropped on the pinned panel is added without leaving the screen beside Settings.
    d->addApps(bundles, !d->isPinned);
    return true;
}

void AppModel::launchApp(const QString &appPath)
{
    if (d->env.launcher)
        d->env.launcher->launchApp(standardizedPath(appPath));
}

} // namespace velmora
