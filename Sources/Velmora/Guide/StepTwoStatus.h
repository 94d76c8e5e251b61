#pragma once

#include "CardText.h"
#include "DragProtectionReason.h"
#include "GuideTone.h"

#include <optional>

namespace velmora {

// The status line above the drag card: its round badge and its title, chosen by why the card is
// protected (no reason: the person still has to drag the app into the list).
struct StepTwoStatus {
    enum class Badge { number, check, switchOff };

    Badge badge = Badge::number;
    CardText title;
    GuideTone tone = GuideTone::plain;

    // `fallbackCoveringTitle` names the covering permission when the reason's own title is missing.
    static StepTwoStatus of(const std::optional<DragProtectionReason> &protection,
                            const std::optional<QString> &coveredByTitle, const QString &fallbackCoveringTitle);

    bool operator==(const StepTwoStatus &) const = default;
};

} // namespace velmora
