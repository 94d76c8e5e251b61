/*
 * Moves a new step's widget in while a picture of the old one moves out, both driven by one
 * progress value. look gives the end points for a direction, and run blends between them: the
 * picture goes from identity to didDisappear, the live widget from willAppear to identity. The
 * live widget is moved and faded directly, then put back where it stood.
 */
#include "DirectionalStepTransition.h"

#include "Blend.h"
#include "SnapshotTransition.h"
#include "VT.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>

namespace velmora {

DirectionalStepTransition::Look DirectionalStepTransition::look(Phase phase, bool isForward, qreal travel)
{
    const qreal sign = isForward ? 1 : -1;
    switch (phase) {
    case Phase::willAppear:
        return {travel * sign, 0, 0.992, false};
    case Phase::identity:
        return {0, 1, 1, true};
    case Phase::didDisappear:
        // Forward with a travel of 30, the old stage goes from 0 to -21.6 while the new one comes
        // from 30 to 0; backward flips both signs.
        return {travel * -0.72 * sign, 0, 0.992, false};
    }
    return {};
}

void DirectionalStepTransition::run(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect,
                                    QWidget *incoming, const AppModel::StepTransitionDirection &direction,
                                    qreal travel)
{
    const bool forward = direction.isForward;
    const Look shown = look(Phase::identity, forward, travel);
    const Look gone = look(Phase::didDisappear, forward, travel);
    const Look coming = look(Phase::willAppear, forward, travel);
    const auto between = [](const Look &from, const Look &to, qreal p) {
        return SnapshotTransition::Look{QPointF(Blend::mix(from.offsetX, to.offsetX, p), 0),
                                        Blend::mix(from.opacity, to.opacity, p), Blend::mix(from.scale, to.scale, p)};
    };

    QPointer<QWidget> target(incoming);
    // The widget must already be laid out here, since this position is where the slide ends.
    const QPoint restingPosition = incoming->pos();
    auto *fade = new QGraphicsOpacityEffect(incoming);
    incoming->setGraphicsEffect(fade);
    QPointer<QGraphicsOpacityEffect> fadeHandle(fade);
    SnapshotTransition::run(
        host, outgoing, outgoingRect, [=](qreal p) { return between(shown, gone, p); },
        [=](qreal p) {
            // The widget may be deleted while the animation runs, so the step holds it by a
            // guarded pointer.
            if (!target)
                return;
            const SnapshotTransition::Look now = between(coming, shown, p);
            target->move(restingPosition + QPoint(qRound(now.offset.x()), 0));
            if (p >= 1) {
                target->move(restingPosition);
                // Setting another effect on a widget deletes the former one, so the effect is
                // removed only if it is still the one set here.
                if (fadeHandle && target->graphicsEffect() == fadeHandle)
                    target->setGraphicsEffect(nullptr);
                return;
            }
            if (fadeHandle)
                fadeHandle->setOpacity(std::clamp(now.opacity, 0.0, 1.0));
        },
        VT::stepSwitchSpring());
}

} // namespace velmora
