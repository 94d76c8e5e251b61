/*
 * Chooses the handle's symbol and text from the card's state, then builds them into a capsule
 * whose colours follow the eased hover and drag values.
 */
#include "DragHandle.h"

#include "Blend.h"
#include "KitFont.h"
#include "VT.h"

namespace velmora::DragHandle {

Label label(bool isDragging, bool isPinned)
{
    if (isDragging)
        return {QStringLiteral("hand.pinch.fill"), {QStringLiteral("common.dragging"), {}}};
    return {QStringLiteral("hand.draw"), {isPinned ? QStringLiteral("common.drag") : QStringLiteral("common.dragAndHold"), {}}};
}

CapsuleTag tag(const Label &label, const Metrics &metrics, qreal hover, qreal dragging, bool isDragging,
               AppLanguage language)
{
    // The drag colour is mixed in last, so a full drag hides any hover tint.
    const QColor color = Blend::mix(Blend::mix(VT::textTertiary(), VT::textPrimary(), hover), VT::primaryInk(), dragging);
    CapsuleTag tag;
    tag.content = ContentRow(metrics.spacing);
    tag.content.symbol(label.symbol, metrics.points, color);
    tag.content.text(label.text.resolved(language), KitFont::system(metrics.points, QFont::Medium, language), color);
    // Insets and fill switch at once with the flag, while the ink colour eases.
    tag.insets = isDragging ? metrics.dragging : metrics.idle;
    if (isDragging)
        tag.fill = VT::verticalGradient({VT::primaryFillTop(), VT::primaryFillBottom()});
    return tag;
}

} // namespace velmora::DragHandle
