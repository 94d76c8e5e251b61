/*
 * Stacks four layers over a glow and shows one at a time: overview, completion screen, spinner or
 * the current step's stage. sync fills the wanted layer first and then calls showLayer if the
 * layer changes, which fades the new one in over a picture of the old. Within the stage layer,
 * syncStage replaces the stage when the step's key changes and slides the new one in. While a card
 * is being dragged, a change that would replace its stage is held back until the drag ends.
 */
#include "GuideCentre.h"

#include "ActivitySpinner.h"
#include "AmbientDarkGlow.h"
#include "AppModel.h"
#include "Blend.h"
#include "ChecklistState.h"
#include "CompletionState.h"
#include "DarkScrollArea.h"
#include "DirectionalStepTransition.h"
#include "DragGuard.h"
#include "GuideCompletionStage.h"
#include "GuideOverview.h"
#include "GuideState.h"
#include "MultiAppDragRegionView.h"
#include "SnapshotTransition.h"
#include "StepStageView.h"
#include "VT.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Where a layer stands while it is not shown: the overview a little above, the completion screen
// a little smaller; every layer fades.
SnapshotTransition::Look hiddenLook(GuideLayer layer)
{
    switch (layer) {
    case GuideLayer::overview:
        return {QPointF(0, -8), 0, 1};
    case GuideLayer::completion:
        return {QPointF(), 0, 0.97};
    case GuideLayer::spinner:
    case GuideLayer::stage:
        break;
    }
    return {QPointF(), 0, 1};
}

// Blends offset, opacity and scale alike: halfway from hidden to shown, the overview stands at -4
// with opacity 0.5.
SnapshotTransition::Look mixed(const SnapshotTransition::Look &from, const SnapshotTransition::Look &to, qreal p)
{
    return {QPointF(Blend::mix(from.offset.x(), to.offset.x(), p), Blend::mix(from.offset.y(), to.offset.y(), p)),
            Blend::mix(from.opacity, to.opacity, p), Blend::mix(from.scale, to.scale, p)};
}

// What the stage's scroll area holds. Its height is the stage's height for the width it is given
// (at least the visible height, the stage centred in it): a layout's minimum height is measured
// at its narrowest, far taller than the stage ever is here.
class StageHolder final : public QWidget {
public:
    QSize minimumSizeHint() const override { return QSize(QWidget::minimumSizeHint().width(), 0); }
};

QString stageKey(const AppGuideStep &step)
{
    // The kind is part of the key, so a permission that turns from drag to trigger gets a new
    // stage although its id is the same.
    return step.id() + (step.definition.dragSupported ? QStringLiteral("|drag") : QStringLiteral("|trigger"));
}

} // namespace

GuideCentre::GuideCentre(AppModel &model, const QString &appPath, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_appPath(appPath)
    , m_glow(new AmbientDarkGlow(Qt::white, this))
    , m_overview(new GuideOverview(this))
    , m_completion(new GuideCompletionStage(model, appPath, this))
    , m_spinnerLayer(new QWidget(this))
    , m_spinner(new ActivitySpinner)
    , m_stageScroll(new DarkScrollArea(this))
    , m_stageColumn(new QVBoxLayout)
    , m_stageRow(new QHBoxLayout)
{
    auto *spinner = new QVBoxLayout(m_spinnerLayer);
    spinner->addWidget(m_spinner, 0, Qt::AlignCenter);

    // The stage column: at most its own maximum width, centred, and centred in the height it is given.
    auto *holder = new StageHolder;
    holder->setLayout(m_stageColumn);
    // The layout puts no size limits on the holder, which reports its own minimum height of 0.
    m_stageColumn->setSizeConstraint(QLayout::SetNoConstraint);
    m_stageColumn->setSpacing(0);
    m_stageColumn->addStretch(1);
    m_stageRow->setContentsMargins(0, 0, 0, 0);
    // The two stretches centre the stage; syncStage inserts it between them at index 1.
    m_stageRow->addStretch(1);
    m_stageRow->addStretch(1);
    m_stageColumn->addLayout(m_stageRow);
    m_stageColumn->addStretch(1);
    m_stageScroll->setContentWidget(holder);
    m_stageScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // it scrolls, without a bar

    // Nothing shows until the first sync picks a layer.
    for (QWidget *layer : {static_cast<QWidget *>(m_overview), static_cast<QWidget *>(m_completion), m_spinnerLayer,
                           static_cast<QWidget *>(m_stageScroll)})
        layer->hide();
    placeLayers();
}

void GuideCentre::setOnSelectStep(std::function<void(int)> onSelectStep)
{
    m_overview->setOnSelectStep(std::move(onSelectStep));
}

void GuideCentre::setOnAddExtra(std::function<void(const PermissionDefinition &)> onAddExtra)
{
    m_overview->setOnAddExtra(std::move(onAddExtra));
}

QWidget *GuideCentre::layerWidget(GuideLayer layer) const
{
    switch (layer) {
    case GuideLayer::overview:
        return m_overview;
    case GuideLayer::completion:
        return m_completion;
    case GuideLayer::spinner:
        return m_spinnerLayer;
    case GuideLayer::stage:
        break;
    }
    return m_stageScroll;
}

bool GuideCentre::holdsRunningDrag() const
{
    return m_stage && DragGuard::isDragInProgress(m_stage);
}

void GuideCentre::resyncAfterDrag()
{
    // Repeated syncs during one drag must not stack up connections, or the callback would run once
    // for each of them.
    if (m_waitingForDrag)
        return;
    m_waitingForDrag = true;
    connect(MultiAppDragRegionView::runningDrag(), &MultiAppDragRegionView::dragFinished, this, [this] {
        // Cleared before the callback, so a sync that it leads to can wait for another drag.
        m_waitingForDrag = false;
        if (m_onDragEnded)
            m_onDragEnded();
    }, Qt::SingleShotConnection);
}

void GuideCentre::sync(const GuideState &state)
{
    GuideLayer layer = state.layer;
    // A card being dragged keeps its stage, whatever else changed meanwhile.
    if (holdsRunningDrag() && (layer != GuideLayer::stage || stageKey(state.currentStep()) != m_stageKey)) {
        // The current step is looked up in the test above only when the stage layer is wanted.
        resyncAfterDrag();
        // The dragged step still gets fresh data if it is in the guide; if it has gone, its stage
        // stays as it is.
        for (int i = 0; i < state.steps.size(); ++i) {
            if (stageKey(state.steps.at(i)) == m_stageKey)
                m_stage->sync(state.steps.at(i), state.appName);
        }
        // Leaving here keeps m_layer and m_stageKey as they were, so the sync after the drag still
        // sees the difference and makes the change.
        return;
    }
    if (layer == GuideLayer::overview)
        m_overview->sync(ChecklistState::derive(state, m_model.availableExtraPermissions(m_appPath), m_model.language()),
                         state.isPinned, m_model.language());
    if (layer == GuideLayer::completion)
        m_completion->sync(CompletionState::derive(m_model, state, m_appPath), state.appName);
    // This must run before showLayer: syncStage reads m_layer as the layer shown until now, and
    // the layer should have its content before it appears.
    if (layer == GuideLayer::stage)
        syncStage(state);
    // Calling showLayer for an unchanged layer would replay the completion screen's entrance at
    // each sync.
    if (!m_layerShown || layer != m_layer)
        showLayer(layer);
}

void GuideCentre::syncStage(const GuideState &state)
{
    const AppGuideStep &step = state.currentStep();
    const QString key = stageKey(step);
    m_stageColumn->setContentsMargins(0, 0, 0, state.isPinned ? 10 : 20);
    // The same step is updated in place, which keeps its widgets and any running animation.
    if (m_stage && key == m_stageKey) {
        m_stage->sync(step, state.appName);
        return;
    }
    // A new step: the old stage leaves as a picture, the new one slides in.
    QPixmap outgoing;
    QRect outgoingRect;
    // The slide is for moving from step to step. When the stage layer itself is just coming in,
    // the layer's own fade does the work, and a hidden widget needs neither.
    const bool slides = m_stage && m_layerShown && m_layer == GuideLayer::stage && isVisible();
    if (slides) {
        // The picture and its place are taken while the old stage is still laid out and visible.
        // The place is in viewport coordinates, as the viewport hosts the transition, so scrolling
        // is accounted for.
        outgoing = m_stage->grab();
        outgoingRect = QRect(m_stage->mapTo(m_stageScroll->viewport(), QPoint()), m_stage->size());
    }
    if (m_stage) {
        // The old stage leaves the row first, so that index 1 again lies between the two
        // stretches.
        m_stageRow->removeWidget(m_stage);
        m_stage->hide();
        DragGuard::deleteLaterWhenIdle(m_stage);
    }
    m_stage = new StepStageView(m_model, step, m_appPath);
    m_stageKey = key;
    // The stretch of 1000 against 1 on each side gives the stage nearly all the width: of 1002 it
    // is offered 1000. Once it reaches its maximum width, the rest goes to the sides.
    m_stageRow->insertWidget(1, m_stage, 1000);
    m_stage->sync(step, state.appName);
    m_stage->show();
    if (!slides)
        return;
    // Lays the column out now instead of at the next event, because the transition reads the new
    // stage's position as its resting place.
    m_stageColumn->activate();
    DirectionalStepTransition::run(m_stageScroll->viewport(), outgoing, outgoingRect, m_stage,
                                   m_model.stepTransitionDirection(), DirectionalStepTransition::travelFor(state.isPinned));
}

void GuideCentre::showLayer(GuideLayer layer)
{
    // Null the first time, when no layer has been shown yet; the new layer then appears without
    // animation.
    QWidget *outgoing = m_layerShown ? layerWidget(m_layer) : nullptr;
    QWidget *incoming = layerWidget(layer);
    const bool animate = outgoing && outgoing != incoming && isVisible();
    // Kept because m_layer is overwritten below, while the old layer's hidden look is still
    // needed.
    const GuideLayer previous = m_layer;
    QPixmap picture;
    // Grabbed before the layer is hidden, so the picture shows it as it was on screen.
    if (animate)
        picture = outgoing->grab();
    m_layer = layer;
    m_layerShown = true;
    if (outgoing && outgoing != incoming)
        outgoing->hide();
    incoming->show();
    incoming->raise();
    if (layer == GuideLayer::completion) {
        // The entrance: reset at once, then the badge springs in shortly after the screen shows.
        m_completion->setEntered(false);
        // The screen may have changed again within the 50 ms, so the layer is checked once more.
        // With m_completion as the context object, the call is dropped if that widget is
        // destroyed.
        QTimer::singleShot(50, m_completion, [this] {
            if (m_layer == GuideLayer::completion)
                m_completion->setEntered(true);
        });
    }
    if (!animate)
        return;
    const QRect rest = rect();
    QPointer<QWidget> target(incoming);
    auto *fade = new QGraphicsOpacityEffect(incoming);
    // Starts fully transparent, so the new layer cannot flash at full strength before the first
    // animation step.
    fade->setOpacity(0);
    incoming->setGraphicsEffect(fade);
    QPointer<QGraphicsOpacityEffect> fadeHandle(fade);
    const SnapshotTransition::Look shown;
    const SnapshotTransition::Look gone = hiddenLook(previous);
    const SnapshotTransition::Look coming = hiddenLook(layer);
    // The old layer is hidden by now, but its geometry still says where the picture belongs.
    SnapshotTransition::run(
        this, picture, outgoing->geometry(), [=](qreal p) { return mixed(shown, gone, p); },
        [=](qreal p) {
            if (!target)
                return;
            const SnapshotTransition::Look now = mixed(coming, shown, p);
            // Each step is placed from the fixed resting rectangle, not from the last position, so
            // rounding does not add up.
            target->setGeometry(rest.translated(now.offset.toPoint()));
            if (p >= 1) {
                target->setGeometry(rest);
                // The effect goes once the layer is at rest, unless a later transition has put its
                // own effect on the same widget.
                if (fadeHandle && target->graphicsEffect() == fadeHandle)
                    target->setGraphicsEffect(nullptr);
            } else if (fadeHandle) {
                fadeHandle->setOpacity(std::clamp(now.opacity, 0.0, 1.0));
            }
        },
        VT::stepSwitchSpring());
}

void GuideCentre::placeLayers()
{
    // The glow spans the width but keeps its own height at the top, while the layers fill the
    // whole area.
    m_glow->setGeometry(0, 0, width(), m_glow->sizeHint().height());
    for (QWidget *layer : {static_cast<QWidget *>(m_overview), static_cast<QWidget *>(m_completion), m_spinnerLayer,
                           static_cast<QWidget *>(m_stageScroll)})
        layer->setGeometry(rect());
}

void GuideCentre::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A running layer transition holds the rectangle from before the resize and would put its
    // layer back to the old size, so it is finished before the layers are placed.
    SnapshotTransition::finishRunning(this);
    placeLayers();
}

} // namespace velmora
