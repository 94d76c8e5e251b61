/*
 * Maps the reason a drag card is protected, or its absence, to a badge, a text key and a tone,
 * keeping no state.
 */
#include "StepTwoStatus.h"

namespace velmora {

StepTwoStatus StepTwoStatus::of(const std::optional<DragProtectionReason> &protection,
                                const std::optional<QString> &coveredByTitle, const QString &fallbackCoveringTitle)
{
    if (!protection)
        return {Badge::number, {QStringLiteral("guide.step2DragToSettings"), {}}, GuideTone::plain};
    switch (protection->kind()) {
    case DragProtectionReason::Kind::liveEnabled:
        return {Badge::check, {QStringLiteral("guide.step2LiveEnabled"), {}}, GuideTone::emerald};
    case DragProtectionReason::Kind::disabledInList:
        return {Badge::switchOff, {QStringLiteral("guide.step2DisabledInList"), {}}, GuideTone::amber};
    case DragProtectionReason::Kind::markedGranted:
        return {Badge::check, {QStringLiteral("guide.step2MarkedGranted"), {}}, GuideTone::emerald};
    // Breaks out to the return below the switch, the only one whose text takes an argument. The
    // fallback title is used only when coveredByTitle holds no value; a title that is present but
    // empty is kept.
    case DragProtectionReason::Kind::coveredByPermission:
        break;
    }
    return {Badge::check, {QStringLiteral("guide.step2CoveredBy"), {coveredByTitle.value_or(fallbackCoveringTitle)}},
            GuideTone::emerald};
}

} // namespace velmora
