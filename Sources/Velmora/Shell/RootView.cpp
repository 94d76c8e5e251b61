/*
 * Keeps a stack of child layers in step with the model: backdrop, screen canvas, window controls,
 * notices and drop overlay. Model changes are merged into one queued sync, which compares the
 * model's route with m_shownRoute, swaps or reuses the screen, refreshes the notices and passes
 * the pin state to the bridge. Resizes lay the layers out again, and Tab walks the stops that
 * FocusOrder and the notices give. File drags bring up the overlay, and a drop's paths reach the
 * model through DropLoader's callback.
 */
#include "RootView.h"

#include "WindowControls.h"

#include "AnimatedFlag.h"
#include "AppModel.h"
#include "DarkDropTargetOverlay.h"
#include "DarkGlassBackdrop.h"
#include "DragGuard.h"
#include "DropLoader.h"
#include "FocusOrder.h"
#include "NoticeColumn.h"
#include "RootDrop.h"
#include "RootScreens.h"
#include "ScreenTransition.h"
#include "WindowPinBridge.h"

#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QTimer>

namespace velmora {

RootView::RootView(AppModel &model, std::unique_ptr<RootScreens> screens, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_screens(screens ? std::move(screens) : std::make_unique<AppScreens>(model))
    , m_backdrop(new DarkGlassBackdrop(this))
    , m_canvas(new QWidget(this))
    , m_windowControls(new WindowControls(this))
    , m_notices(new NoticeColumn(model, this))
    , m_dropOverlay(new DarkDropTargetOverlay(this))
    , m_dropShown(new AnimatedFlag(m_dropOverlay, Motion::easeOut(0.16)))
{
    setAcceptDrops(true);
    setAutoFillBackground(false);
    m_dropOverlay->hide();
    auto *overlayFade = new QGraphicsOpacityEffect(m_dropOverlay);
    overlayFade->setOpacity(0);
    m_dropOverlay->setGraphicsEffect(overlayFade);
    connect(m_dropShown, &AnimatedFlag::valueChanged, this, [this, overlayFade](qreal value) {
        overlayFade->setOpacity(value);
        // While the flag is on, the overlay stays visible even at value 0, where the fade in
        // starts. Once it is off, the overlay is hidden when the value has fallen to 0.001 or
        // less, so the fade out is still seen.
        m_dropOverlay->setVisible(m_dropShown->isOn() || value > 0.001);
    });

    // m_screen is still null here, so this builds a screen even when the route equals the default
    // m_shownRoute.
    showRoute(m_model.route(), false);
    connect(&m_model, &AppModel::changed, this, &RootView::scheduleSync);
    // Route and notices follow at once; the rest of the model is read in the queued sync.
    connect(&m_model, &AppModel::routeChanged, this, &RootView::scheduleSync);
    connect(&m_model, &AppModel::noticeChanged, this, [this] { m_notices->sync(); });
    connect(&m_model, &AppModel::statusBannerChanged, this, [this] { m_notices->sync(); });
    layoutLayers();
}

RootView::~RootView() = default;

int RootView::pinnedHeight(const AppRoute &route)
{
    switch (route.kind()) {
    case AppRoute::Kind::appGuide:
        return 516;
    case AppRoute::Kind::permissionStage:
        return 590;
    case AppRoute::Kind::home:
    case AppRoute::Kind::pickApp:
    case AppRoute::Kind::pickPermission:
        return 520;
    }
    return 520;
}

QList<QWidget *> RootView::tabStops() const
{
    // The screen's own order is its focus chain (its top bar puts itself in reading order).
    return FocusOrder::tabStops(m_windowControls) + FocusOrder::tabStops(m_screen) + m_notices->tabStops();
}

void RootView::parkFocus()
{
    setFocus(Qt::OtherFocusReason);
}

bool RootView::moveFocus(bool next)
{
    QWidget *current = window()->focusWidget();
    QWidget *target = nullptr;
    if (!current || current == this) {
        // Parked (at start, after a screen change): the keyboard goes on in the screen.
        const QList<QWidget *> screen = FocusOrder::tabStops(m_screen);
        target = FocusOrder::step(screen, nullptr, next);
    }
    // Also reached when the focus was parked and the screen offered no stop, so the window
    // controls and notices still get their turn.
    if (!target)
        target = FocusOrder::step(tabStops(), current, next);
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool RootView::focusNextPrevChild(bool next)
{
    return moveFocus(next) || QWidget::focusNextPrevChild(next);
}

void RootView::setPinBridge(WindowPinBridge *bridge)
{
    m_pinBridge = bridge;
}

void RootView::applyPinState(bool animate)
{
    // Null until setPinBridge is called, and again once the bridge is destroyed, since m_pinBridge
    // is a QPointer.
    if (m_pinBridge)
        m_pinBridge->apply(m_model.isPinned(), pinnedHeight(m_model.route()), animate);
}

void RootView::scheduleSync()
{
    // Signals that arrive before the queued call runs share it: changed followed by routeChanged
    // gives one sync, not two.
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QTimer::singleShot(0, this, &RootView::sync);
}

void RootView::sync()
{
    // Cleared before the work, so a model change made during it queues another pass instead of
    // being lost.
    m_syncScheduled = false;
    // Routes are compared by value, so a change elsewhere in the model leaves the screen alone.
    if (!(m_model.route() == m_shownRoute))
        showRoute(m_model.route(), m_model.routeAnimation().curve != AnimationHint::Curve::none);
    m_notices->sync();
    if (window()->isVisible())
        applyPinState(true);
}

void RootView::showRoute(const AppRoute &route, bool animate)
{
    // Copied before m_shownRoute is overwritten, since keepsScreen needs both the old and the new
    // route.
    const AppRoute previous = m_shownRoute;
    m_shownRoute = route;
    if (m_screen && RootScreens::keepsScreen(previous, route)) {
        m_screens->reuse(m_screen, route);
        return;
    }
    // Stays null when there is no old screen, no animation is wanted or the view is hidden, and a
    // null picture skips the transition below. The grab comes before hide, while the old screen is
    // still on show.
    QPixmap outgoing;
    if (m_screen) {
        if (animate && isVisible())
            outgoing = m_screen->grab();
        // Hiding the focused screen would hand the focus to the window's first control.
        if (m_screen->isAncestorOf(window()->focusWidget()))
            parkFocus();
        m_screen->hide();
        // A drag from the old screen may still be running (it spins the event loop).
        DragGuard::deleteLaterWhenIdle(m_screen);
    }
    // The new widget gets the canvas as parent and owner. The explicit show is needed because Qt
    // leaves a child added to an already visible parent hidden.
    QWidget *screen = m_screens->build(route);
    screen->setParent(m_canvas);
    screen->setGeometry(m_canvas->rect());
    screen->show();
    m_screen = screen;
    if (!outgoing.isNull())
        ScreenTransition::run(m_canvas, outgoing, screen);
}

// The constructor calls this last, because showRoute sized the first screen to a canvas that had
// not been laid out yet.
void RootView::layoutLayers()
{
    m_backdrop->setGeometry(rect());
    m_canvas->setGeometry(rect());
    if (m_screen)
        m_screen->setGeometry(m_canvas->rect());
    m_dropOverlay->setGeometry(rect());
    // Centred in the top bars' leading room for the window's own buttons.
    m_windowControls->move(WindowControls::positionFor(QPoint(16, 14)));
    m_notices->relayout();
    m_dropOverlay->raise();
}

void RootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
}

void RootView::setDropTargeted(bool targeted)
{
    if (targeted == m_dropTargeted)
        return;
    m_dropTargeted = targeted;
    if (targeted) {
        // Shown at once rather than left to valueChanged, so the overlay is up before the first
        // fade value arrives.
        m_dropOverlay->show();
        m_dropOverlay->raise();
    }
    m_dropShown->set(targeted);
}

void RootView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!RootDrop::accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDropTargeted(true);
}

void RootView::dragMoveEvent(QDragMoveEvent *event)
{
    if (RootDrop::accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RootView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTargeted(false);
    QWidget::dragLeaveEvent(event);
}

void RootView::dropEvent(QDropEvent *event)
{
    // Cleared whatever the outcome: Qt sends no leave event after a drop, so the overlay would
    // otherwise stay up.
    setDropTargeted(false);
    if (!RootDrop::accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Accepted at once; which files the model keeps is its own decision.
    event->acceptProposedAction();
    // The callback holds a guarded pointer, so paths that arrive after the model is gone are
    // dropped.
    QPointer<AppModel> model(&m_model);
    DropLoader::loadURLs(event->mimeData(), [model](const QStringList &paths) {
        if (model)
            model->handleDrop(paths);
    });
}

} // namespace velmora
