/*
 * Derives what the card shows from the app count, the pinned and dragging flags and the texts,
 * keeping no state between calls.
 */
#include "BatchDragCardState.h"

namespace velmora {

QString BatchDragCardState::subtitleText(AppLanguage language) const
{
    return verbatimSubtitle ? *verbatimSubtitle : subtitle.resolved(language);
}

BatchDragCardState BatchDragCardState::derive(qsizetype appCount, bool isPinned, bool isDragging,
                                              const std::optional<QString> &subtitleOverride,
                                              const QString &targetPermissionTitle)
{
    BatchDragCardState s;
    // Seven apps show 4 icons and overflow by 3, with a pill; pinned, they show 3 and overflow by
    // 4, without one. A negative count is treated as zero.
    s.visibleCount = std::min<qsizetype>(std::max<qsizetype>(appCount, 0), isPinned ? 3 : 4);
    s.overflowCount = std::max<qsizetype>(appCount - s.visibleCount, 0);
    s.showsOverflowPill = s.overflowCount > 0 && !isPinned;
    // The drop cue comes first, so it replaces even the screen's own subtitle during a drag.
    if (isDragging)
        s.subtitle = {QStringLiteral("dragCard.cueDropInto"), {targetPermissionTitle}};
    else if (subtitleOverride)
        s.verbatimSubtitle = subtitleOverride;
    else
        s.subtitle = {isPinned ? QStringLiteral("dragCard.batchCuePinned") : QStringLiteral("dragCard.batchCueNormal"),
                      {targetPermissionTitle}};
    s.handle = DragHandle::label(isDragging, isPinned);
    return s;
}

} // namespace velmora
