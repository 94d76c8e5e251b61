#pragma once

#include "GuideLayer.h"
#include "PermissionDefinition.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace velmora {

class ActivitySpinner;
class AmbientDarkGlow;
class AppModel;
class DarkScrollArea;
class GuideCompletionStage;
class GuideOverview;
class StepStageView;
struct GuideState;

// The centre of the guide, between the progress header and the bottom bar: one layer at a time
// (the overview, the completion screen, a spinner, or the current step's stage) over a soft glow.
// The stage belongs to one permission; a new step brings a new stage that slides in the model's
// direction. A stage whose drag card is being dragged stays until the drag has ended.
class GuideCentre final : public QWidget {
    Q_OBJECT
public:
    GuideCentre(AppModel &model, const QString &appPath, QWidget *parent = nullptr);

    void setOnSelectStep(std::function<void(int)> onSelectStep);
    void setOnAddExtra(std::function<void(const PermissionDefinition &)> onAddExtra);
    // Asked for a sync once a drag that held back a change has ended.
    void setOnDragEnded(std::function<void()> onDragEnded) { m_onDragEnded = std::move(onDragEnded); }

    void sync(const GuideState &state);

    GuideLayer shownLayer() const { return m_layer; }
    StepStageView *stage() const { return m_stage; }
    GuideOverview *overview() const { return m_overview; }
    GuideCompletionStage *completion() const { return m_completion; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *layerWidget(GuideLayer layer) const;
    void showLayer(GuideLayer layer);
    void syncStage(const GuideState &state);
    bool holdsRunningDrag() const;
    void resyncAfterDrag();
    void placeLayers();

    AppModel &m_model;
    const QString m_appPath;
    std::function<void()> m_onDragEnded;

    AmbientDarkGlow *m_glow;
    GuideOverview *m_overview;
    GuideCompletionStage *m_completion;
    QWidget *m_spinnerLayer;
    ActivitySpinner *m_spinner;
    DarkScrollArea *m_stageScroll;
    QVBoxLayout *m_stageColumn;
    QHBoxLayout *m_stageRow;
    QPointer<StepStageView> m_stage;
    QString m_stageKey;
    GuideLayer m_layer = GuideLayer::spinner;
    bool m_layerShown = false;
    bool m_waitingForDrag = false;
};

} // namespace velmora
