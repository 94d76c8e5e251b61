// The per-application guide: its steps, moving between them, grant marks and progress counts.

#include "AppModel.h"

#include "AppModelState.h"
#include "AppPath.h"
#include "PermissionGapAnalyzer.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <utility>

namespace velmora {

namespace {

const AnimationHint stepSwitchSpring = AnimationHint::spring(0.3, 0.86);

QString foldedPermissionID(const QString &id)
{
    return id == QLatin1String("appleEvents") ? QStringLiteral("automation") : id;
}

bool isValidIndex(int index, qsizetype count)
{
    return index >= 0 && index < count;
}

} // namespace

// The application's record: from the catalogue, else the shelf, else made up from its path.
InstalledApp AppModel::State::appRecord(const QString &identity) const
{
    if (const auto found = appsByID.constFind(identity); found != appsByID.cend())
        return *found;
    InstalledApp madeUp;
    madeUp.url = identity;
    madeUp.name = QFileInfo(identity).completeBaseName();
    return madeUp;
}

// The full inspection's declarations when this is the inspected application.
QList<UsageDeclaration> AppModel::State::guideDeclarations(const QString &identity) const
{
    if (inspection && inspectedAppURL && standardizedPath(*inspectedAppURL) == identity)
        return inspection->declarations;
    return declarationsByPath.value(identity);
}

namespace {

// The first non-blank usage text per (folded) permission id.
QHash<QString, QString> declarationTexts(const QList<UsageDeclaration> &declarations)
{
    QHash<QString, QString> texts;
    for (const UsageDeclaration &declaration : declarations) {
        const QString id = foldedPermissionID(declaration.permissionID);
        if (id.isEmpty() || texts.contains(id) || declaration.text.trimmed().isEmpty())
            continue;
        texts.insert(id, declaration.text);
    }
    return texts;
}

} // namespace

// --- Private steps

std::optional<PermissionDefinition> AppModel::State::definition(const QString &permissionID) const
{
    return config ? config->permission(permissionID) : std::nullopt;
}

void AppModel::State::commitGrants(GrantLogState edited, const std::optional<QSet<QString>> &changedApps,
                                   SaveTiming timing)
{
    set(grants, std::move(edited), &AppModel::grantsChanged);
    // A failed save is shown and keeps the marks in memory; the next change writes them.
    if (timing == SaveTiming::inBackground)
        saveGrantsInBackground();
    else
        saveStateFile(StateFile::grants);
    if (changedApps)
        markProgressStale(*changedApps);
    else
        rebuildProgressCache();
}

namespace {

// The expected permission ids of an application, without marks.
QStringList analyzedExpectedIDs(const InstalledApp &app, const QList<UsageDeclaration> &declarations,
                                const PresetConfig &config)
{
    const AppPermissionGap gap =
        PermissionGapAnalyzer::analyze(app, declarations, config, GrantLogState(), GapCoverageScope::coreAndInfoPlist);
    QStringList ids;
    for (const PermissionDefinition &definition : gap.expected)
        ids.append(definition.id);
    return ids;
}

} // namespace

const QStringList &AppModel::State::expectedIDs(const QString &identity, const InstalledApp &app, quint64 pass)
{
    static const QList<UsageDeclaration> none;
    const auto declared = declarationsByPath.constFind(identity);
    const QList<UsageDeclaration> &declarations = declared != declarationsByPath.cend() ? *declared : none;
    auto found = expectationsByPath.find(identity);
    if (found == expectationsByPath.end())
        found = expectationsByPath.emplace(identity, Expectation{app, declarations, analyzedExpectedIDs(app, declarations, *config)});
    else if (!(found->app == app && found->declarations == declarations))
        *found = Expectation{app, declarations, analyzedExpectedIDs(app, declarations, *config)};
    found->lastUsedPass = pass;
    return found->expectedIDs;
}

AppModel::State::Expectations AppModel::State::expectationsOf(const QList<InstalledApp> &apps,
                                                              const QHash<QString, QList<UsageDeclaration>> &declarations,
                                                              const PresetConfig &config, const Expectations &known)
{
    Expectations expectations;
    expectations.reserve(apps.size());
    for (const InstalledApp &app : apps) {
        const QString identity = app.id();
        if (expectations.contains(identity))
            continue;
        const QList<UsageDeclaration> appDeclarations = declarations.value(identity);
        const auto before = known.constFind(identity);
        if (before != known.cend() && before->app == app && before->declarations == appDeclarations)
            expectations.emplace(identity, *before);
        else
            expectations.emplace(identity, Expectation{app, appDeclarations, analyzedExpectedIDs(app, appDeclarations, config)});
    }
    return expectations;
}

void AppModel::State::adoptExpectations(Expectations expectations, quint64 generation)
{
    if (generation != configGeneration)
        return;
    // They cover the whole catalogue; one they lack (a pinned bundle outside it) is worked out
    // again when the progress needs it.
    expectationsByPath = std::move(expectations);
}

namespace {

// The marked permission ids of each application: one lookup of its (long) path per count,
// rather than one per expected permission. An app's marks are kept inline, as the numbers of the
// marked permissions, so that making the lookup allocates nothing per app.
class MarkLookup {
public:
    class AppMarks {
    public:
        bool contains(const QString &permissionID) const
        {
            if (!m_numbers)
                return false;
            const int number = m_permissions->value(permissionID, -1);
            return number >= 0 && m_numbers->contains(number);
        }

    private:
        friend class MarkLookup;
        AppMarks(const QHash<QString, int> &permissions, const QVarLengthArray<int, 4> *numbers)
            : m_permissions(&permissions), m_numbers(numbers)
        {
        }
        const QHash<QString, int> *m_permissions;
        const QVarLengthArray<int, 4> *m_numbers;  // null: nothing marked
    };

    explicit MarkLookup(const GrantLogState &grants)
    {
        int number = 0;
        for (auto it = grants.byPermission.cbegin(); it != grants.byPermission.cend(); ++it, ++number) {
            m_permissions.insert(it.key(), number);
            for (const QString &path : it.value())
                m_byApp[path].append(number);
        }
    }
    AppMarks markedFor(const QString &identity) const
    {
        const auto marked = m_byApp.constFind(identity);
        return AppMarks(m_permissions, marked == m_byApp.cend() ? nullptr : &*marked);
    }

private:
    QHash<QString, int> m_permissions;  // each marked permission's number
    QHash<QString, QVarLengthArray<int, 4>> m_byApp;
};

// The marked share of the expected ids, and of the extra ones the guide added that the
// configuration knows.
AppModel::ProgressSummary countProgress(const QString &identity, const QStringList &expected, const MarkLookup &marks,
                                        const QStringList &extras, const PresetConfig &config)
{
    const MarkLookup::AppMarks marked = marks.markedFor(identity);
    AppModel::ProgressSummary summary{0, int(expected.size())};
    for (const QString &id : expected)
        summary.done += marked.contains(id) ? 1 : 0;
    for (const QString &extra : extras) {
        if (expected.contains(extra) || !config.findPermission(extra))
            continue;
        ++summary.total;
        summary.done += marked.contains(extra) ? 1 : 0;
    }
    return summary;
}

} // namespace

void AppModel::State::rebuildProgressCache()
{
    progressStale.clear();
    progressStaleCount = 0;
    allProgressStale = false;
    QHash<QString, ProgressSummary> cache;
    const quint64 pass = ++progressPass;
    if (config) {
        cache.reserve(agentApps.size() + apps.size());
        const MarkLookup marks(grants);
        const auto add = [&](const InstalledApp &app) {
            const QString identity = app.id();
            // One lookup: the entry is made here, filled below.
            const qsizetype counted = cache.size();
            ProgressSummary &entry = cache[identity];
            if (cache.size() != counted)
                entry = countProgress(identity, expectedIDs(identity, app, pass), marks,
                                      extraGuidePermissionsByPath.value(identity), *config);
        };
        for (const InstalledApp &app : agentApps)
            add(app);
        for (const InstalledApp &app : apps)
            add(app);
    }
    // Expectations of applications no longer listed go.
    expectationsByPath.removeIf([pass](const Expectations::iterator &it) { return it->lastUsedPass != pass; });
    progressSummaryByPath = std::move(cache);
}

void AppModel::State::markProgressStale(const QSet<QString> &identities)
{
    if (allProgressStale || identities.isEmpty())
        return;
    progressStaleCount += identities.size();
    if (progressStaleCount > progressSummaryByPath.size()) {
        progressStale.clear();
        progressStaleCount = 0;
        allProgressStale = true;
        return;
    }
    progressStale.append(identities);
}

void AppModel::State::countStaleProgress()
{
    if (allProgressStale) {
        rebuildProgressCache();
        return;
    }
    if (progressStale.isEmpty())
        return;
    const QList<QSet<QString>> stale = std::exchange(progressStale, {});
    progressStaleCount = 0;
    if (!config)
        return;
    // Their expectations are unchanged: only marks moved.
    const MarkLookup marks(grants);
    for (const QSet<QString> &identities : stale) {
        for (const QString &identity : identities) {
            const auto summary = progressSummaryByPath.find(identity);
            const auto expectation = expectationsByPath.constFind(identity);
            if (summary != progressSummaryByPath.end() && expectation != expectationsByPath.cend())
                *summary = countProgress(identity, expectation->expectedIDs, marks,
                                         extraGuidePermissionsByPath.value(identity), *config);
        }
    }
}

void AppModel::State::openAppGuide(const QString &appPath, const AnimationHint &animation)
{
    const QString path = standardizedPath(appPath);
    model->pinToShelf(path);
    model->inspect(path);
    set(openedPermissionIDs, QSet<QString>(), &AppModel::openedPermissionIDsChanged);
    set(showingAppCompletion, false, &AppModel::showingAppCompletionChanged);

    const QList<AppGuideStep> steps = model->buildSteps(path);
    const auto firstOpen = std::find_if(steps.cbegin(), steps.cend(),
                                        [&](const AppGuideStep &step) { return !grants.isMarked(step.id(), path); });
    const int index = firstOpen == steps.cend() ? 0 : int(firstOpen - steps.cbegin());
    set(currentStepIndex, index, &AppModel::currentStepIndexChanged);
    if (isValidIndex(index, steps.size()))
        set(selectedPermissionID, steps.at(index).id(), &AppModel::selectedPermissionIDChanged);
    setRoute(AppRoute::appGuide(path), animation);
}

void AppModel::State::setStep(int index, const QString &permissionID, bool completion)
{
    stepAnimation = stepSwitchSpring;
    set(showingAppCompletion, completion, &AppModel::showingAppCompletionChanged);
    set(currentStepIndex, index, &AppModel::currentStepIndexChanged);
    set(selectedPermissionID, permissionID, &AppModel::selectedPermissionIDChanged);
}

// --- Steps

QList<AppGuideStep> AppModel::buildSteps(const QString &appPath) const
{
    if (!d->config)
        return {};
    const QString identity = standardizedPath(appPath);
    const InstalledApp app = d->appRecord(identity);
    const QList<UsageDeclaration> declarations = d->guideDeclarations(identity);
    const QStringList extras = d->extraGuidePermissionsByPath.value(identity);
    // The steps do not depend on the marks, so the last app's are kept while its record, its
    // declarations, its extra steps and the configuration stay the same.
    State::GuideStepsMemo &memo = d->guideStepsMemo;
    if (memo.steps && memo.identity == identity && memo.configGeneration == d->configGeneration && memo.app == app
        && memo.declarations == declarations && memo.extras == extras)
        return *memo.steps;

    const AppPermissionGap gap = PermissionGapAnalyzer::analyze(app, declarations, *d->config, GrantLogState(),
                                                                GapCoverageScope::coreAndInfoPlist);
    const QHash<QString, QString> texts = declarationTexts(declarations);

    QStringList ids;
    for (const PermissionDefinition &definition : gap.expected)
        if (!ids.contains(definition.id))
            ids.append(definition.id);
    for (const QString &extra : extras)
        if (!ids.contains(extra))
            ids.append(extra);

    QList<AppGuideStep> dragSteps;
    QList<AppGuideStep> otherSteps;
    for (const QString &id : ids) {
        std::optional<PermissionDefinition> definition = d->config->permission(id);
        if (!definition)
            continue;
        AppGuideStep step{*definition, gap.declaredIDs.contains(id),
                          texts.contains(id) ? std::optional<QString>(texts.value(id)) : std::nullopt};
        (definition->dragSupported ? dragSteps : otherSteps).append(std::move(step));
    }
    memo = State::GuideStepsMemo{identity, d->configGeneration, app, declarations, extras, dragSteps + otherSteps};
    return *memo.steps;
}

void AppModel::openAppGuide(const QString &appPath)
{
    State::Batch batch(*d);
    d->openAppGuide(appPath, AnimationHint::easeOut(0.16));
}

void AppModel::selectGuideStep(int index, const QString &appPath, bool syncSettingsIfPinned)
{
    State::Batch batch(*d);
    const QList<AppGuideStep> steps = buildSteps(appPath);
    if (!isValidIndex(index, steps.size()))
        return;
    const AppGuideStep &step = steps.at(index);
    if (d->showingAppCompletion || index != d->currentStepIndex) {
        // Coming back from the completion screen counts as a step backwards.
        d->stepTransitionDirection.isForward = !d->showingAppCompletion && index >= d->currentStepIndex;
        d->setStep(index, step.id(), false);
    } else {
        d->set(d->selectedPermissionID, step.id(), &AppModel::selectedPermissionIDChanged);
    }
    if (syncSettingsIfPinned && d->isPinned)
        d->schedulePinnedSettingsSync(step.definition);
}

void AppModel::previousGuideStep(const QString &appPath, bool syncSettingsIfPinned)
{
    State::Batch batch(*d);
    const QList<AppGuideStep> steps = buildSteps(appPath);
    if (steps.isEmpty())
        return;
    d->stepTransitionDirection.isForward = false;
    int target = -1;
    if (d->showingAppCompletion)
        target = int(steps.size()) - 1;
    else if (d->currentStepIndex > 0 && isValidIndex(d->currentStepIndex, steps.size()))
        target = d->currentStepIndex - 1;
    if (target < 0)
        return;
    d->setStep(target, steps.at(target).id(), false);
    if (syncSettingsIfPinned && d->isPinned)
        d->schedulePinnedSettingsSync(steps.at(target).definition);
}

void AppModel::advanceGuideStep(const QString &appPath, bool markCurrentGranted, bool syncSettingsIfPinned)
{
    State::Batch batch(*d);
    const QList<AppGuideStep> steps = buildSteps(appPath);
    if (steps.isEmpty())
        return;
    d->stepTransitionDirection.isForward = true;
    const int current = d->currentStepIndex;
    // A position left over from a longer list of steps names no step: nothing to mark or leave.
    if (!isValidIndex(current, steps.size()))
        return;
    if (markCurrentGranted)
        markGranted(steps.at(current).id(), {appPath});
    d->stepAnimation = stepSwitchSpring;
    if (current + 1 < steps.size()) {
        d->setStep(current + 1, steps.at(current + 1).id(), false);
        if (syncSettingsIfPinned && d->isPinned)
            d->schedulePinnedSettingsSync(steps.at(current + 1).definition);
    } else {
        d->set(d->showingAppCompletion, true, &AppModel::showingAppCompletionChanged);
    }
}

// --- Grant marks

void AppModel::markGranted(const QString &permissionID, const QStringList &appPaths)
{
    State::Batch batch(*d);
    if (appPaths.isEmpty())
        return;
    GrantLogState grants = d->grants;
    grants.mark(permissionID, appPaths);
    d->commitGrants(std::move(grants));
}

void AppModel::toggleGrant(const QString &permissionID, const QString &appPath)
{
    State::Batch batch(*d);
    GrantLogState grants = d->grants;
    grants.toggle(permissionID, appPath);
    d->commitGrants(std::move(grants));
}

void AppModel::clearGrantsForPermission(const QString &permissionID)
{
    State::Batch batch(*d);
    GrantLogState grants = d->grants;
    grants.clear(permissionID);
    d->commitGrants(std::move(grants));
    d->flashStatus(d->t(QStringLiteral("status.clearedMarks"), {shortPaneTitle(permissionID)}));
}

void AppModel::clearGrantsForApp(const QString &appPath)
{
    State::Batch batch(*d);
    GrantLogState grants = d->grants;
    for (const QString &permissionID : grants.markedPermissions(appPath))
        grants.unmark(permissionID, appPath);
    d->commitGrants(std::move(grants));
    d->stepAnimation = stepSwitchSpring;
    d->set(d->showingAppCompletion, false, &AppModel::showingAppCompletionChanged);
    d->set(d->currentStepIndex, 0, &AppModel::currentStepIndexChanged);
    d->flashStatus(d->t(QStringLiteral("status.resetAppProgress")));
}

// --- Extra steps

QList<PermissionDefinition> AppModel::availableExtraPermissions(const QString &appPath) const
{
    if (!d->config)
        return {};
    QSet<QString> stepIDs;
    for (const AppGuideStep &step : buildSteps(appPath))
        stepIDs.insert(step.id());
    QList<PermissionDefinition> result;
    for (const PermissionDefinition &definition : d->config->permissions)
        if (!stepIDs.contains(definition.id) && definition.id != QLatin1String("appleEvents"))
            result.append(definition);
    return result;
}

void AppModel::addExtraPermission(const QString &permissionID, const QString &appPath)
{
    State::Batch batch(*d);
    const QString identity = standardizedPath(appPath);
    if (!d->extraGuidePermissionsByPath.value(identity).contains(permissionID)) {
        QHash<QString, QStringList> extras = d->extraGuidePermissionsByPath;
        extras[identity].append(permissionID);
        d->set(d->extraGuidePermissionsByPath, std::move(extras), &AppModel::extraGuidePermissionsByPathChanged);
    }
    d->rebuildProgressCache();
    const QList<AppGuideStep> steps = buildSteps(appPath);
    const auto step = std::find_if(steps.cbegin(), steps.cend(),
                                   [&](const AppGuideStep &candidate) { return candidate.id() == permissionID; });
    if (step != steps.cend())
        selectGuideStep(int(step - steps.cbegin()), appPath, false);
}

// --- Counts

int AppModel::grantedCount(const QString &permissionID, const std::optional<QList<InstalledApp>> &apps) const
{
    const QSet<QString> marked = d->grants.markedPaths(permissionID);
    const QList<InstalledApp> &list = apps ? *apps : d->agentApps;
    return int(std::count_if(list.cbegin(), list.cend(), [&](const InstalledApp &app) { return marked.contains(app.id()); }));
}

AppModel::ProgressSummary AppModel::progressSummary(const InstalledApp &app) const
{
    d->countStaleProgress();
    const auto cached = d->progressSummaryByPath.constFind(app.id());
    if (cached != d->progressSummaryByPath.cend())
        return *cached;
    const QList<AppGuideStep> steps = buildSteps(app.url);
    const int done = int(std::count_if(steps.cbegin(), steps.cend(),
                                       [&](const AppGuideStep &step) { return d->grants.isMarked(step.id(), app.url); }));
    return ProgressSummary{done, int(steps.size())};
}

} // namespace velmora
