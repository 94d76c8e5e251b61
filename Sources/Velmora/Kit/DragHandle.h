#pragma once

#include "CapsuleTag.h"
#include "CardText.h"

namespace velmora {

// The "drag me" handle at the trailing end of both drag cards.
namespace DragHandle {

struct Label {
    QString symbol;
    CardText text;
    bool operator==(const Label &) const = default;
};

Label label(bool isDragging, bool isPinned);

struct Metrics {
    qreal points;         // symbol and text size
    qreal spacing;
    QMarginsF dragging;   // insets of the capsule shown while dragging
    QMarginsF idle;
};

// `hover` and `dragging` are the eased values (0..1) of the card's two flags.
CapsuleTag tag(const Label &label, const Metrics &metrics, qreal hover, qreal dragging, bool isDragging,
               AppLanguage language);

} // namespace DragHandle
} // namespace velmora
