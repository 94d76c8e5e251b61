#pragma once

#include "PermissionStageState.h"
#include "PermissionStageViewState.h"
#include "PrimaryActionProvider.h"
#include "TabOrderScope.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AllGrantedSafeCard;
class AppModel;
class BatchHeroDragCard;
class DarkManageRosterPopover;
class DarkScrollArea;
class OneLineLabel;
class PermissionStageBottomBar;
class PermissionStageTopBar;
class RosterControlBar;
class StageAppGrid;
class StageEmptyState;
class TriggerSection;

// One permission's stage: a roster of apps (the agents, or every app) as a grid of tiles with
// scopes, search and a selection, above it the batch drag card (or the all-granted card, or the
// trigger prompt), and the bars around. The same view serves every permission: switching keeps
// the scope and the search, and clears only the selection. It keeps only its view state and
// syncs its widgets in place once per event-loop turn after the model changes.
class PermissionStageView final : public QWidget, public PrimaryActionProvider, public TabOrderScope {
    Q_OBJECT

public:
    PermissionStageView(AppModel &model, const QString &permissionID, QWidget *parent = nullptr);
    ~PermissionStageView() override;

    void setPermissionID(const QString &permissionID);
    const QString &permissionID() const { return m_permissionID; }
    const PermissionStageViewState &viewState() const { return m_view; }
    // What the widgets show now (as of the last sync).
    const PermissionStageState &state() const { return m_state; }
    qint64 promptCopyToken() const { return m_promptCopyToken; }

    // Runs the queued sync now (tests, and the benchmark).
    void syncNow();

    PermissionStageTopBar *topBar() const { return m_topBar; }
    PermissionStageBottomBar *bottomBar() const { return m_bottomBar; }
    RosterControlBar *controlBar() const { return m_controlBar; }
    StageAppGrid *grid() const { return m_grid; }
    BatchHeroDragCard *dragCard() const { return m_batchCard; }
    AllGrantedSafeCard *safeCard() const { return m_safeCard; }
    TriggerSection *triggerSection() const { return m_trigger; }
    StageEmptyState *emptyState() const { return m_empty; }
    DarkManageRosterPopover *rosterPopover() const;

    bool performPrimaryAction() override;
    // Reading order: the top bar, the head, the tiles as shown, the bottom bar.
    QList<QWidget *> tabOrder() const override;

private:
    void scheduleSync();
    void sync();
    void applyMargins(bool pinned);
    void setSelection(QSet<QString> selection);

    // What the person does.
    void handleTileClick(const QString &appID);
    void handleDropCompletion(const QStringList &urls, bool accepted);
    void batchCardClicked();
    void chooseScope(PermissionRosterScope scope);
    void chooseSearchText(const QString &text);
    void selectAllPressed();
    void toggleRosterPopover();
    void backPressed();
    void switchPermission(const QString &permissionID);

    AppModel &m_model;
    QString m_permissionID;
    PermissionStageViewState m_view;
    PermissionStageState m_state;
    qint64 m_promptCopyToken = 0;

    PermissionStageTopBar *m_topBar;
    QWidget *m_middle;
    QWidget *m_head;
    QVBoxLayout *m_headLayout;
    QWidget *m_errorRow;
    OneLineLabel *m_errorText;
    BatchHeroDragCard *m_batchCard;
    AllGrantedSafeCard *m_safeCard;
    TriggerSection *m_trigger;
    RosterControlBar *m_controlBar;
    DarkScrollArea *m_scroll;
    QVBoxLayout *m_gridLayout;
    StageAppGrid *m_grid;
    StageEmptyState *m_empty;
    PermissionStageBottomBar *m_bottomBar;
    QPointer<DarkManageRosterPopover> m_popover;
    bool m_syncScheduled = false;
};

} // namespace velmora
