#pragma once

#include "DragProtectionReason.h"
#include "InstalledApp.h"
#include "PermissionDefinition.h"
#include "PermissionStageViewState.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

class AppModel;

// What the stage hands one tile of its grid.
struct StageTileState {
    InstalledApp app;
    QString id;  // the app identity
    bool isSelected = false;
    bool isGranted = false;  // switched on as last read, or marked
    std::optional<DragProtectionReason> dragProtection;

    bool operator==(const StageTileState &) const = default;
};

// Everything the permission stage shows, worked out from the model and the stage's own state in
// one pure step on every sync; nothing is kept between syncs.
struct PermissionStageState {
    enum class ContentCard { none, allGrantedSafe, batchDrag, trigger };
    enum class LiveControl { none, enableButton, detecting };

    // The route's permission; an unknown id shows the first drag permission instead.
    std::optional<PermissionDefinition> permission;
    QList<InstalledApp> baseRoster;
    QList<InstalledApp> displayedApps;
    QList<InstalledApp> draggablePendingDisplayedApps;
    // The displayed apps that are selected, in display order (hidden selections stay selected).
    QList<InstalledApp> selectedApps;
    // The batch drag card's apps: the selected ones, else every draggable one displayed.
    QList<InstalledApp> batchSet;
    QList<StageTileState> tiles;  // one per displayed app

    bool allDisplayedGranted = false;
    int selectedProtectedCount = 0;
    QString batchHeadline;
    std::optional<QString> batchSubtitleOverride;
    ContentCard contentCard = ContentCard::none;

    // The roster control bar and the bottom bar.
    bool showsSelectAll = false;
    bool allDisplayedSelected = false;  // the select-all button then deselects
    int selectedCount = 0;              // every selected identity, shown or not
    int grantedCount = 0;               // marks only, over the roster
    LiveControl liveControl = LiveControl::none;

    static PermissionStageState build(const AppModel &model, const QString &permissionID,
                                      const PermissionStageViewState &view);
    // The permission a stage of `permissionID` shows: its definition, else the first drag permission.
    static std::optional<PermissionDefinition> permissionFor(const AppModel &model, const QString &permissionID);

    // The URLs a drag from `start` carries: every selected displayed app in display order when
    // `start` is one of at least two selected, else `start` alone.
    static QStringList dragURLs(const QList<InstalledApp> &displayedApps, const QSet<QString> &selectedIDs,
                                const InstalledApp &start);
    // The selection after the select-all button: empty when everything displayed was selected,
    // else exactly the displayed apps.
    static QSet<QString> selectAll(const QList<InstalledApp> &displayedApps, const QSet<QString> &selectedIDs);
    // The selection after a click on a tile of a drag permission.
    static QSet<QString> toggled(const QSet<QString> &selectedIDs, const QString &id);
};

} // namespace velmora
