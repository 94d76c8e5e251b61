#pragma once

// The private state of AppModel, shared by its implementation files (one per area).

#include "AgentShelfStore.h"
#include "AppInspector.h"
#include "AppModel.h"
#include "DirectoryWatcher.h"
#include "GrantLogStore.h"
#include "LiveRowMatcher.h"
#include "ScheduledWork.h"
#include "Executor.h"
#include "Scheduler.h"
#include "SystemSettingsReader.h"

#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <memory>

namespace velmora {

// What the gap analysis expects of one application, with what it was worked out from.
struct AppExpectation {
    InstalledApp app;
    QList<UsageDeclaration> declarations;
    QStringList expectedIDs;
    quint64 lastUsedPass = 0;  // the progress rebuild that last needed it
};
using AppExpectations = QHash<QString, AppExpectation>;  // by app identity

struct AppModel::State {
    explicit State(AppModel *owner) : model(owner) {}

    AppModel *const model;
    Environment env;

    // Published fields, in the order of the getters.
    AppRoute route = AppRoute::home();
    QList<InstalledApp> apps;
    QList<InstalledApp> agentApps;
    // Every listed application by identity, the catalogue's record first: the guide asks for one
    // on every change it shows, and each identity is a path to standardise.
    QHash<QString, InstalledApp> appsByID;
    QList<InstalledApp> recentApps;
    AgentShelfState shelfState;
    bool isScanning = false;
    std::optional<NewAppNotice> notice;
    QHash<QString, QList<UsageDeclaration>> declarationsByPath;
    LanguagePreference languagePreference = LanguagePreference::system();
    AppLanguage language = AppLanguage::en;
    std::optional<PresetConfig> config;
    bool usingUserConfigOverride = false;
    std::optional<QString> configWarning;
    QString selectedPermissionID = QStringLiteral("accessibility");
    std::optional<QString> lastOpenError;
    std::optional<QString> statusBanner;
    QSet<QString> openedPermissionIDs;
    GrantLogState grants;
    std::optional<QString> inspectedAppURL;
    std::optional<AppInspection> inspection;
    bool isInspecting = false;
    int currentStepIndex = 0;
    bool showingAppCompletion = false;
    QHash<QString, QStringList> extraGuidePermissionsByPath;
    // The guide steps last built, and what they were built from.
    struct GuideStepsMemo {
        QString identity;
        quint64 configGeneration = 0;
        InstalledApp app;
        QList<UsageDeclaration> declarations;
        QStringList extras;
        std::optional<QList<AppGuideStep>> steps;
    };
    GuideStepsMemo guideStepsMemo;
    bool isPinned = false;
    bool hasAccessibilityAccess = false;
    std::optional<LivePaneSnapshot> livePaneSnapshot;
    QHash<QString, QSet<QString>> liveEnabledByPermission;
    QHash<QString, QSet<QString>> liveDisabledByPermission;

    // Plain fields.
    QSet<QString> agentAppIDs;
    QHash<QString, ProgressSummary> progressSummaryByPath;
    // The apps whose counts above wait for countStaleProgress(), as the changes noted them.
    QList<QSet<QString>> progressStale;
    qsizetype progressStaleCount = 0;
    bool allProgressStale = false;
    // The expected permission ids of each application, as the gap analysis gives them without
    // marks; kept while the app record, its declarations and the configuration stay the same, so
    // that a change of marks only recounts.
    using Expectation = AppExpectation;
    using Expectations = AppExpectations;
    Expectations expectationsByPath;
    // Counts the configurations loaded, so that expectations worked out in the background for one
    // are never taken for another.
    quint64 configGeneration = 0;
    StepTransitionDirection stepTransitionDirection;
    std::unique_ptr<AgentShelfStore> shelfStore;
    std::shared_ptr<GrantLogStore> grantStore;  // shared with the saves made in the background
    // Numbers the saves of the marks in the order their states were made, and the last whose
    // outcome was taken: a save in the background may end after a later one made at once.
    quint64 grantSaveOrder = 0;
    quint64 grantOutcomeOrder = 0;
    // The warning of the last configuration load or copy, and the text of each state file whose
    // last save failed (by path); `configWarning` shows them all, a failure until its file saves.
    std::optional<QString> configLoadWarning;
    QMap<QString, QString> saveFailures;
    std::unique_ptr<DirectoryWatcher> watcher;
    QSet<QString> knownPaths;
    // The applications a reading is matched against, each once; rebuilt when the lists or the
    // inspected app change. Handed to the reading on the pool, with the matcher that remembers
    // their names.
    std::shared_ptr<const LiveRowMatcher::Candidates> liveCandidates;
    std::shared_ptr<LiveRowMatcher> liveRowMatcher = std::make_shared<LiveRowMatcher>();
    bool liveCandidatesStale = true;
    // The last pane reading, for the next (readings run one at a time, on the pool).
    std::shared_ptr<SystemSettingsReader::ReadingMemo> paneReadingMemo =
        std::make_shared<SystemSettingsReader::ReadingMemo>();
    // What the last reading was applied against; the same reading against the same again is
    // skipped.
    struct AppliedReading {
        GrantLogState grants;
        quint64 candidatesVersion = 0;
        quint64 configGeneration = 0;
        bool operator==(const AppliedReading &) const = default;
    };
    std::optional<AppliedReading> lastAppliedReading;
    bool isPollingSystemSettings = false;
    ScheduledWork pendingSettingsSyncWorkItem;
    ScheduledWork tick;
    QMetaObject::Connection notificationSubscription;

    AnimationHint routeAnimation;
    AnimationHint stepAnimation;
    AnimationHint statusAnimation;

    // Services the environment left out, made by the model itself.
    std::unique_ptr<Scheduler> ownScheduler;
    std::unique_ptr<Executor> ownExecutor;

    // Change tracking: every operation opens a batch; the outermost one emits changed() once
    // when any field changed inside it.
    int batchDepth = 0;
    bool dirty = false;

    class Batch {
    public:
        explicit Batch(State &state) : m_state(state) { ++m_state.batchDepth; }
        ~Batch()
        {
            if (--m_state.batchDepth == 0 && m_state.dirty) {
                m_state.dirty = false;
                emit m_state.model->changed();
            }
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        State &m_state;
    };

    // Assigns a published field; on a real change emits its signal and notes the change.
    template <typename T, typename V>
    bool set(T &field, V &&value, void (AppModel::*signal)())
    {
        if (field == value)
            return false;
        field = std::forward<V>(value);
        dirty = true;
        emit (model->*signal)();
        return true;
    }

    // --- Shared helpers of the areas.
    Scheduler &scheduler() const;
    Executor &executor() const;
    InfoPlistMappings mappings() const;
    QString t(const QString &key, const FormatArgs &args = {}) const;

    void setRoute(const AppRoute &newRoute, const AnimationHint &animation);
    // Turns the pinned panel back into the window, then eases to the route.
    void unpinAndGo(const AppRoute &newRoute);
    void setStep(int index, const QString &permissionID, bool completion);
    void flashStatus(const QString &text);
    void setConfigLoadWarning(const std::optional<QString> &warning);
    void publishConfigWarning();

    // Saves one state file from memory, then any other whose last save failed: a failure is shown
    // in a toast and in `configWarning` with the file and the reason, and the edit stays in
    // memory for the next try.
    enum class StateFile { shelf, grants };
    void saveStateFile(StateFile file);
    // The marks saved off the main thread, for the readings of the settings window that change
    // them every second: a failure is shown as above, once the save has ended.
    void saveGrantsInBackground();
    // What a toast and the warning line say of a failed save of `path`.
    QString saveFailureText(const QString &path, const QString &reason) const;
    // Takes how one save of `path` ended (the failure's text, or none); answers whether the list
    // of failures changed.
    bool noteSaveOutcome(const QString &path, const std::optional<QString> &failure);

    // Catalogue (AppModelCatalog.cpp).
    // The shelf, the recent list and the progress counts, from the catalogue, the configuration,
    // the shelf state and the marks. Without a change of the catalogue (a rescan that found the
    // same) only the shelf is worked out again: its pinned bundles outside the catalogue are read
    // from disk.
    void rebuildDerivedCaches(bool catalogueChanged = true);
    // The identities whose icons are prepared ahead: the shelf, then the recent apps.
    QStringList iconPriorityPaths() const;
    void refreshDeclarationsCache();
    void applyScan(const QList<InstalledApp> &scanned, const QHash<QString, QList<UsageDeclaration>> &declarations,
                   bool initial);
    void reinspectCurrentApp();
    void setShelfState(const AgentShelfState &state);
    void storeDeclarations(const QString &identity, const QList<UsageDeclaration> &declarations);
    // Pins chosen or dropped bundles; one opens its guide when asked, several are counted in a toast.
    void addApps(const QStringList &bundles, bool openSingleApp);

    // Guide (AppModelGuide.cpp).
    void rebuildProgressCache();
    // The expectations of these applications, by identity, those `known` still hold taken from
    // there; any thread (the scan works them out in the background, so that applying it only
    // counts marks).
    static Expectations expectationsOf(const QList<InstalledApp> &apps,
                                       const QHash<QString, QList<UsageDeclaration>> &declarations,
                                       const PresetConfig &config, const Expectations &known);
    // Keeps expectations worked out for the current configuration, for the next progress rebuild.
    void adoptExpectations(Expectations expectations, quint64 generation);
    // The app's expected ids, kept from before while its record and declarations are the same.
    const QStringList &expectedIDs(const QString &identity, const InstalledApp &app, quint64 pass);
    quint64 progressPass = 0;
    // Publishes the edited marks, saves them and has the progress counted again: of `changedApps` only,
    // when the edit is known to touch only their marks. A person's own edit is saved at once; one
    // read from the settings window is saved in the background.
    enum class SaveTiming { now, inBackground };
    void commitGrants(GrantLogState edited, const std::optional<QSet<QString>> &changedApps = std::nullopt,
                      SaveTiming timing = SaveTiming::now);
    // Progress is counted when it is asked for. A change of marks only notes the apps it touched:
    // a reading of a settings pane may change hundreds every second while no screen shows
    // progress. Past as many notes as there are counts, all are counted again instead.
    void markProgressStale(const QSet<QString> &identities);
    void countStaleProgress();
    void openAppGuide(const QString &appPath, const AnimationHint &animation);
    std::optional<PermissionDefinition> definition(const QString &permissionID) const;
    InstalledApp appRecord(const QString &identity) const;
    QList<UsageDeclaration> guideDeclarations(const QString &identity) const;

    // Settings (AppModelSettings.cpp).
    QString settingsPrefix() const;
    void pollSystemSettingsIfNeeded(bool force);
    // `matched` is the reading's rows as matched on the pool, taken when made against the
    // current candidates and configuration; otherwise they are matched here.
    void applyLiveSnapshot(const std::optional<LivePaneSnapshot> &snapshot,
                           std::optional<LiveRowMatcher::Matched> matched);
    const std::shared_ptr<const LiveRowMatcher::Candidates> &currentLiveCandidates();
    void scheduleLivePollsAfterSettingsChange();
    void schedulePinnedSettingsSync(const PermissionDefinition &definition);
};

} // namespace velmora
