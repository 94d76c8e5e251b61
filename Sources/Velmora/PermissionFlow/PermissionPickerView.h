#pragma once

#include "PermissionPickerState.h"
#include "TabOrderScope.h"

#include <QHash>
#include <QWidget>

namespace velmora {

class AppModel;
class DarkScrollArea;
class FooterActionButton;
class HairlineBentoGrid;
class OneLineLabel;
class PermissionMatrixTile;
class PickerSectionHeader;
class TopChromeCapsuleButton;
class VantelFooterBar;
class VantelTopBar;

// The entry of the by-permission flow: every permission of the configuration as a tile in two
// hairline grids (drag permissions, then those the app must ask for), each telling how many agents
// carry its mark. A tile opens its permission's stage; Home, Back and Escape go home. Tiles are
// kept by permission id and updated in place once per event-loop turn after the model changes.
class PermissionPickerView final : public QWidget, public TabOrderScope {
    Q_OBJECT

public:
    explicit PermissionPickerView(AppModel &model, QWidget *parent = nullptr);

    void syncNow();
    const PermissionPickerState &state() const { return m_state; }
    PermissionMatrixTile *tile(const QString &permissionID) const { return m_tiles.value(permissionID); }
    HairlineBentoGrid *dragGrid() const { return m_dragGrid; }
    HairlineBentoGrid *triggerGrid() const { return m_triggerGrid; }
    PickerSectionHeader *dragHeader() const { return m_dragHeader; }
    PickerSectionHeader *triggerHeader() const { return m_triggerHeader; }
    OneLineLabel *footerTotal() const { return m_footerTotal; }
    OneLineLabel *footerCovered() const { return m_footerCovered; }
    TopChromeCapsuleButton *homeButton() const { return m_home; }
    FooterActionButton *backButton() const { return m_back; }
    // Reading order: the top bar, the tiles row by row, the footer.
    QList<QWidget *> tabOrder() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleSync();
    void sync();
    void applyColumns();
    QList<QWidget *> tilesFor(const PermissionPickerSection &section);

    AppModel &m_model;
    PermissionPickerState m_state;
    VantelTopBar *m_topBar;
    TopChromeCapsuleButton *m_home;
    DarkScrollArea *m_scroll;
    QWidget *m_content;
    PickerSectionHeader *m_dragHeader;
    HairlineBentoGrid *m_dragGrid;
    QWidget *m_triggerSection;
    PickerSectionHeader *m_triggerHeader;
    HairlineBentoGrid *m_triggerGrid;
    VantelFooterBar *m_footer;
    OneLineLabel *m_footerTotal;
    OneLineLabel *m_footerDot;
    OneLineLabel *m_footerCovered;
    FooterActionButton *m_back;
    QHash<QString, PermissionMatrixTile *> m_tiles;
    bool m_syncScheduled = false;
};

} // namespace velmora
