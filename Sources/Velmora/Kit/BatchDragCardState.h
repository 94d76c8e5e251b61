#pragma once

#include "CardText.h"
#include "DragHandle.h"

#include <QString>
#include <optional>

namespace velmora {

// What the batch drag card shows for its inputs: a pure function of them.
struct BatchDragCardState {
    qsizetype visibleCount = 0;   // icons drawn: the first 4, the first 3 when pinned
    qsizetype overflowCount = 0;  // apps dragged but not drawn
    bool showsOverflowPill = false;
    std::optional<QString> verbatimSubtitle;  // the screen's own subtitle, shown as given
    CardText subtitle;                        // otherwise this
    DragHandle::Label handle;

    QString subtitleText(AppLanguage language) const;

    static BatchDragCardState derive(qsizetype appCount, bool isPinned, bool isDragging,
                                     const std::optional<QString> &subtitleOverride, const QString &targetPermissionTitle);

    bool operator==(const BatchDragCardState &) const = default;
};

} // namespace velmora
