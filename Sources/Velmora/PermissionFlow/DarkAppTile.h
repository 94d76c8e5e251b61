#pragma once

#include "ChromeButton.h"
#include "DarkAppTileState.h"
#include "PermissionStageState.h"

#include <QStringList>
#include <functional>

namespace velmora {

class AppModel;
class MultiAppDragRegionView;

// One application of the permission stage's grid: its icon and name on a dark card that shows
// whether it is selected, granted, covered or listed but off. It drags the app (or the whole
// selection: the stage answers `urlsForDrag`) when dragging is allowed, reports clicks, and offers
// the app's context menu. It decides nothing itself; the stage updates it in place on every sync.
// Screen readers read it as the app's name, checked while selected, with its state as description.
class DarkAppTile : public ChromeButton {
    Q_OBJECT
public:
    struct Inputs {
        StageTileState tile;
        bool compact = false;
        bool dragSupported = false;
        bool operator==(const Inputs &) const = default;
    };
    struct Actions {
        std::function<QStringList()> urlsForDrag;
        std::function<void()> onClick;
        std::function<void()> onToggleGrant;
        std::function<void()> onOpenGuide;
        std::function<void(const QStringList &urls, bool accepted)> onDragEnded;
    };

    // `menuParent` is the screen: the context menu belongs to it, not to the tile.
    DarkAppTile(AppModel &model, const Inputs &inputs, Actions actions, QWidget *menuParent, QWidget *parent = nullptr);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    DarkAppTileState state() const;
    bool isDragging() const { return m_dragging; }
    MultiAppDragRegionView *dragRegion() const { return m_region; }

    static int heightFor(bool compact);

    QSize sizeHint() const override;

signals:
    // A drag from the tile began (true) or ended (false).
    void dragStateChanged(bool dragging);

protected:
    void paintEvent(QPaintEvent *event) override;
    qreal outlineRadius() const override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void nextCheckState() override {}  // the stage owns the selection
    void retranslate() override;

private:
    void apply();
    void updateShadow();
    void showMenu(const QPoint &globalPosition);

    AppModel &m_model;
    Inputs m_inputs;
    Actions m_actions;
    QWidget *m_menuParent;
    MultiAppDragRegionView *m_region;
    AnimatedFlag *m_draggingFlag;
    AnimatedFlag *m_selectedFlag;
    bool m_dragging = false;
};

} // namespace velmora
