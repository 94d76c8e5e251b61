#pragma once

#include "AgentShelfState.h"
#include "AnimationHint.h"
#include "AppGuideStep.h"
#include "AppInspection.h"
#include "AppLanguage.h"
#include "AppRoute.h"
#include "DragProtectionReason.h"
#include "GrantLogState.h"
#include "InstalledApp.h"
#include "LanguagePreference.h"
#include "LaunchOptions.h"
#include "LivePaneSnapshot.h"
#include "LivePermissionStatus.h"
#include "NewAppNotice.h"
#include "PermissionDefinition.h"
#include "PresetConfig.h"
#include "TextFormatter.h"
#include "UsageDeclaration.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class Accessibility;
class AppChooser;
class AppLauncher;
class Executor;
class Pasteboard;
class Scheduler;

// The one owner of application state. Main thread only. Every published field has a getter and a
// change signal emitted only on a real change; `changed()` follows every operation that changed
// anything, once. Background work goes through the Executor and is applied in one main-thread step.
class AppModel final : public QObject {
    Q_OBJECT

public:
    // The platform services the model uses; not owned, they outlive the model.
    struct Environment {
        Accessibility *accessibility = nullptr;
        Pasteboard *pasteboard = nullptr;
        AppChooser *appChooser = nullptr;
        AppLauncher *launcher = nullptr;
        Scheduler *scheduler = nullptr;        // its owner routes the core's MainQueue through it as well
        Executor *executor = nullptr;
        QStringList arguments;                 // the process arguments, program path first
        std::optional<QStringList> appRoots;   // the application folders; default: the catalogue's roots
        // The kit's icon cache, given the icons to prepare ahead after each scan (the shelf, then the
        // recent apps); the others are prepared as views show them.
        std::function<void(const QStringList &appPaths)> prewarmIcons;
    };

    // Shared with the guide screen, which reads it while a step transition runs.
    struct StepTransitionDirection {
        bool isForward = true;
    };

    struct ProgressSummary {
        int done = 0;
        int total = 0;
        bool operator==(const ProgressSummary &) const = default;
    };

    explicit AppModel(Environment environment, QObject *parent = nullptr);
    ~AppModel() override;

    // The interface language a model launched with `options` starts in: the saved preference over
    // the system's languages, unless "--lang" names one for this run.
    static AppLanguage startUpLanguage(const LanguagePreference &saved, const LaunchOptions &options);

    // Published fields.
    const AppRoute &route() const;
    const QList<InstalledApp> &apps() const;
    const QList<InstalledApp> &agentApps() const;
    const QList<InstalledApp> &recentApps() const;
    // A listed application (catalogue first, then the shelf) by its identity; null when none is.
    const InstalledApp *listedApp(const QString &identity) const;
    const AgentShelfState &shelfState() const;
    bool isScanning() const;
    const std::optional<NewAppNotice> &notice() const;
    const QHash<QString, QList<UsageDeclaration>> &declarationsByPath() const;
    const LanguagePreference &languagePreference() const;
    AppLanguage language() const;
    const std::optional<PresetConfig> &config() const;
    bool usingUserConfigOverride() const;
    const std::optional<QString> &configWarning() const;
    const QString &selectedPermissionID() const;
    const std::optional<QString> &lastOpenError() const;
    const std::optional<QString> &statusBanner() const;
    const QSet<QString> &openedPermissionIDs() const;
    const GrantLogState &grants() const;
    const std::optional<QString> &inspectedAppURL() const;
    const std::optional<AppInspection> &inspection() const;
    bool isInspecting() const;
    int currentStepIndex() const;
    bool showingAppCompletion() const;
    const QHash<QString, QStringList> &extraGuidePermissionsByPath() const;
    bool isPinned() const;
    bool hasAccessibilityAccess() const;
    const std::optional<LivePaneSnapshot> &livePaneSnapshot() const;
    const QHash<QString, QSet<QString>> &liveEnabledByPermission() const;
    const QHash<QString, QSet<QString>> &liveDisabledByPermission() const;

    const QSet<QString> &agentAppIDs() const;
    StepTransitionDirection &stepTransitionDirection();

    // The animation the views should use for the last change of each kind.
    AnimationHint routeAnimation() const;
    AnimationHint stepAnimation() const;
    AnimationHint statusAnimation() const;

    // Written by the views.
    void setIsPinned(bool pinned);
    void clearNotice();

    // Text and status.
    QString t(const QString &key, const FormatArgs &args = {}) const;
    void flashStatus(const QString &text);
    void copyPath(const QString &appPath);
    void copyTriggerPrompt(const QString &prompt, const std::optional<QString> &banner = std::nullopt);
    // Shows the file or bundle in the file manager; whether the desktop took the request.
    bool revealInFileManager(const QString &path);

    // Configuration and language.
    QString configSourceDescription() const;
    QList<PermissionDefinition> dragPermissions() const;
    QList<PermissionDefinition> appTriggeredPermissions() const;
    void reloadConfig();
    void editCustomPresets();
    void setLanguagePreference(const LanguagePreference &preference);

    // Navigation.
    void goHome();
    void goToPickApp();
    void goToPickPermission();
    void openPermissionStage(const QString &permissionID);
    void goBack();

    // Catalogue, inspection and the agent shelf.
    void refreshCatalog(bool initial);
    void inspect(const QString &appPath);
    void pinToShelf(const QString &appPath);
    void removeFromShelf(const QString &appPath);
    void resetShelfToAutoDetected();
    bool isOnShelf(const QString &appPath) const;
    void chooseAppWithPanel();
    bool handleDrop(const QStringList &paths);
    // Starts the application; a failure is silent.
    void launchApp(const QString &appPath);

    // The per-application guide.
    QList<AppGuideStep> buildSteps(const QString &appPath) const;
    void openAppGuide(const QString &appPath);
    void selectGuideStep(int index, const QString &appPath, bool syncSettingsIfPinned);
    void previousGuideStep(const QString &appPath, bool syncSettingsIfPinned);
    void advanceGuideStep(const QString &appPath, bool markCurrentGranted, bool syncSettingsIfPinned);
    void markGranted(const QString &permissionID, const QStringList &appPaths);
    void toggleGrant(const QString &permissionID, const QString &appPath);
    void clearGrantsForPermission(const QString &permissionID);
    void clearGrantsForApp(const QString &appPath);
    QList<PermissionDefinition> availableExtraPermissions(const QString &appPath) const;
    void addExtraPermission(const QString &permissionID, const QString &appPath);
    int grantedCount(const QString &permissionID, const std::optional<QList<InstalledApp>> &apps = std::nullopt) const;
    ProgressSummary progressSummary(const InstalledApp &app) const;

    // System Settings, pinning and live detection.
    LivePermissionStatus liveStatus(const QString &permissionID, const QString &appPath) const;
    std::optional<DragProtectionReason> dragProtection(const QString &permissionID, const QString &appPath) const;
    bool isLiveSynced(const QString &permissionID) const;
    std::optional<PermissionDefinition> activePermission() const;
    QString shortPaneTitle(const QString &permissionID) const;
    // `openedBanner` replaces the "opened" toast once the pane has opened, so that a screen's own
    // hint is the toast left showing (the pane may open a moment later, after the window pinned).
    void openSettings(const PermissionDefinition &definition, const std::optional<QString> &openedBanner = std::nullopt);
    void guideToSettings(const PermissionDefinition &definition, bool autoPinForDrag,
                         const std::optional<QString> &openedBanner = std::nullopt);
    void togglePinned();
    void enableLiveDetection();
    void refreshAccessibilityTrustAndPoll();
    void pollSystemSettingsNow();

public slots:
    // The shell connects the application becoming active here: trust is read afresh and the
    // settings window read at once (on the guide and the stage).
    void applicationBecameActive();

signals:
    void routeChanged();
    void appsChanged();
    void agentAppsChanged();
    void recentAppsChanged();
    void shelfStateChanged();
    void isScanningChanged();
    void noticeChanged();
    void declarationsByPathChanged();
    void languagePreferenceChanged();
    void languageChanged();
    void configChanged();
    void usingUserConfigOverrideChanged();
    void configWarningChanged();
    void selectedPermissionIDChanged();
    void lastOpenErrorChanged();
    void statusBannerChanged();
    void openedPermissionIDsChanged();
    void grantsChanged();
    void inspectedAppURLChanged();
    void inspectionChanged();
    void isInspectingChanged();
    void currentStepIndexChanged();
    void showingAppCompletionChanged();
    void extraGuidePermissionsByPathChanged();
    void isPinnedChanged();
    void hasAccessibilityAccessChanged();
    void livePaneSnapshotChanged();
    void liveEnabledByPermissionChanged();
    void liveDisabledByPermissionChanged();
    // Once after every operation (or applied background result) that changed anything.
    void changed();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace velmora
