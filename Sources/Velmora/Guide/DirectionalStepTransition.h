#pragma once

#include "AppModel.h"

#include <QPointer>

class QPixmap;
class QWidget;

namespace velmora {

// How a step's stage enters and leaves: a forward step slides in from the right while the old one
// leaves to the left over 72 % of the travel; a backward step mirrors this. The direction is the
// model's shared object, read when the transition runs.
class DirectionalStepTransition {
public:
    enum class Phase { willAppear, identity, didDisappear };
    struct Look {
        qreal offsetX = 0;
        qreal opacity = 1;
        qreal scale = 1;
        bool hitTesting = true;
        bool operator==(const Look &) const = default;
    };

    // Points of travel: less in the narrow pinned panel.
    static qreal travelFor(bool isPinned) { return isPinned ? 22 : 30; }
    static Look look(Phase phase, bool isForward, qreal travel);

    // Animates `incoming` (already in place in `host`) in and the picture of the outgoing stage,
    // taken at `outgoingRect` of `host`, out, with the step spring.
    static void run(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect, QWidget *incoming,
                    const AppModel::StepTransitionDirection &direction, qreal travel);
};

} // namespace velmora
