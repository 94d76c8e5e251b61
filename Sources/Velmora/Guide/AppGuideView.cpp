/*
 * Wires the guide screen together: model changes and ended drags schedule a sync, which derives
 * one GuideState and hands its parts to the four child widgets. Input goes the other way: keys,
 * footer buttons and step selections call the model, or change the overview flag, which is the
 * only display choice kept here. Because syncs are queued, m_state can lag behind the model, so
 * the handlers that move a step or press the stage's button flush first.
 */
#include "AppGuideView.h"

#include "AppModel.h"
#include "CoalescedSync.h"
#include "FocusOrder.h"
#include "GuideActionBar.h"
#include "GuideCentre.h"
#include "GuideMoreMenuState.h"
#include "GuideProgressHeaderBar.h"
#include "GuideTopBar.h"
#include "StepStageView.h"

#include <QShortcut>
#include <QVBoxLayout>

namespace velmora {

AppGuideView::AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_appURL(appURL)
    , m_appPath(appPath)
    , m_sync(new CoalescedSync(this, [this] { sync(); }))
    , m_topBar(new GuideTopBar(model, appPath))
    , m_header(new GuideProgressHeaderBar)
    , m_centre(new GuideCentre(model, appPath))
    , m_actionBar(new GuideActionBar)
{
    // The four parts were made without a parent; adding them to this layout makes the screen their
    // parent, and so their owner.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    column->addWidget(m_header);
    column->addWidget(m_centre, 1);
    column->addWidget(m_actionBar);

    m_header->setOnSelectStep([this](int index) { selectStep(index); });
    m_header->setOnToggleAllSteps([this] { setShowAllSteps(!m_showAllSteps); });
    m_centre->setOnSelectStep([this](int index) { selectStep(index); });
    m_centre->setOnAddExtra([this](const PermissionDefinition &definition) { addExtraStep(definition); });
    m_centre->setOnDragEnded([this] { m_sync->schedule(); });
    m_actionBar->setOnAction([this](GuideFooterButton::Action action) { runFooterAction(action); });

    // The screen's keys; they fire wherever the focus is inside the screen (see showEvent).
    const auto key = [this](Qt::Key code, void (AppGuideView::*handler)()) {
        auto *shortcut = new QShortcut(QKeySequence(code), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    key(Qt::Key_Left, &AppGuideView::previousStep);
    key(Qt::Key_Right, &AppGuideView::nextStepKey);
    key(Qt::Key_Escape, &AppGuideView::escape);

    connect(&m_model, &AppModel::changed, m_sync, &CoalescedSync::schedule);
    // Run directly rather than scheduled, so that m_state and the widgets are already filled when
    // the constructor returns.
    sync();
}

void AppGuideView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the inspection and the focus grab
    // belong to the first one only.
    if (m_appeared)
        return;
    m_appeared = true;
    m_model.inspect(m_appURL);
    // A click on a control does not take the focus, so the screen holds it for its keys.
    if (!isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void AppGuideView::flushSync()
{
    m_sync->flush();
}

void AppGuideView::sync()
{
    // Must come first: all the widgets below are fed from this one snapshot, so they cannot
    // disagree about the current step.
    m_state = GuideState::derive(m_model, m_appURL, m_appPath, m_showAllSteps);
    const AppLanguage language = m_model.language();

    m_topBar->sync(m_state.appName, GuideMoreMenuState::derive(m_model, m_appURL, m_state.appName, m_state.completedCount));

    m_header->setVisible(!m_state.steps.isEmpty());
    GuideProgressHeaderState::Inputs header;
    header.segments = m_state.segments;
    header.dragCount = m_state.dragCount;
    // The one effective step, so that the pill and the stage always name the same step.
    header.currentStepIndex = std::max(m_state.currentIndex, 0);
    header.showingCompletion = m_state.showingCompletion;
    header.completedCount = m_state.completedCount;
    header.showAllSteps = m_state.showAllSteps;
    header.isForwardNavigation = m_model.stepTransitionDirection().isForward;
    m_header->sync(header, m_state.isPinned, language);

    m_centre->sync(m_state);

    GuideFooterState::Inputs footer;
    footer.showAllSteps = m_state.showAllSteps;
    footer.showingCompletion = m_state.showingCompletion;
    footer.hasCurrentStep = m_state.hasCurrentStep();
    // The test for a current step also guards currentStatus(), which is read only when there is a
    // step to have a status.
    footer.currentGranted = m_state.hasCurrentStep() && m_state.currentStatus().isGranted();
    footer.isLastStep = m_state.isLastStep();
    footer.currentIndex = m_state.currentIndex;
    m_actionBar->sync(GuideFooterState::derive(footer), language);
}

bool AppGuideView::performPrimaryAction()
{
    // Brings the shown layer and the stage up to date with the model before either is read; the
    // stage pointer must therefore be fetched after this line.
    flushSync();
    StepStageView *stage = m_centre->stage();
    if (m_centre->shownLayer() != GuideLayer::stage || !stage)
        return false;
    stage->performPrimaryAction();
    return true;
}

QList<QWidget *> AppGuideView::tabOrder() const
{
    QList<QWidget *> order;
    // The casts give the braced list a single element type, since the parts are pointers to four
    // different classes.
    for (const QWidget *part : {static_cast<const QWidget *>(m_topBar), static_cast<const QWidget *>(m_header),
                                static_cast<const QWidget *>(m_centre), static_cast<const QWidget *>(m_actionBar)})
        order += FocusOrder::tabStops(part);
    return order;
}

void AppGuideView::setShowAllSteps(bool shown)
{
    if (shown == m_showAllSteps)
        return;
    // The flag is set before the sync that reads it. Scheduling makes a sync pending and flushing
    // runs it at once, so callers go on with the new layer already showing.
    m_showAllSteps = shown;
    m_sync->schedule();
    m_sync->flush();
}

void AppGuideView::selectStep(int index)
{
    // The selection may come from the overview, which has to close to reveal the stage; this does
    // nothing when it is already closed.
    setShowAllSteps(false);
    m_model.selectGuideStep(index, m_appURL, true);
}

void AppGuideView::addExtraStep(const PermissionDefinition &definition)
{
    setShowAllSteps(false);
    m_model.addExtraPermission(definition.id, m_appURL);
}

// The screen shows the first step when the model's position names none; a move starts from
// the step shown, never from a position that names no step.
void AppGuideView::alignModelWithShownStep()
{
    // Say the model stands at 7 while the screen shows step 0: the model is first moved to 0, so
    // that "next" leads to step 1 and not onward from 7. On the completion screen the position is
    // left alone, as no step is being shown.
    const int raw = m_model.currentStepIndex();
    if (m_state.hasCurrentStep() && raw != m_state.currentIndex && !m_model.showingAppCompletion())
        m_model.selectGuideStep(m_state.currentIndex, m_appURL, false);
}

void AppGuideView::previousStep()
{
    if (m_showAllSteps)
        return;
    // The order matters: the flush refreshes m_state, the alignment compares the model with it,
    // and only then does the move start.
    flushSync();
    alignModelWithShownStep();
    m_model.previousGuideStep(m_appURL, true);
}

void AppGuideView::nextStep(bool markCurrentGranted)
{
    flushSync();
    alignModelWithShownStep();
    m_model.advanceGuideStep(m_appURL, markCurrentGranted, true);
}

void AppGuideView::nextStepKey()
{
    // The overview check sits here and not in nextStep(), so it holds back the Right key but not
    // the footer's actions.
    if (!m_showAllSteps)
        nextStep(false);
}

void AppGuideView::escape()
{
    // With the overview open, the first press only closes it; a second press leaves the screen.
    if (m_showAllSteps) {
        setShowAllSteps(false);
        return;
    }
    m_model.goBack();
}

void AppGuideView::runFooterAction(GuideFooterButton::Action action)
{
    using Action = GuideFooterButton::Action;
    switch (action) {
    case Action::goHome:
        m_model.goHome();
        return;
    case Action::toggleGrant:
        // currentStep() is read only when there is one. Note that toggleGrant() is given the app's
        // path, while the step moves take its URL; both are QStrings, so the compiler would not
        // notice a swap.
        if (m_state.hasCurrentStep())
            m_model.toggleGrant(m_state.currentStep().id(), m_appPath);
        return;
    case Action::skip:
    case Action::advance:
        nextStep(false);
        return;
    case Action::markAndAdvance:
        nextStep(true);
        return;
    case Action::closeOverview:
        setShowAllSteps(false);
        return;
    case Action::reviewSteps:
    case Action::previous:
        previousStep();
        return;
    }
}

} // namespace velmora
