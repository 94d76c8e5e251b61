/*
 * Works out what the header strip shows from plain inputs alone, without a widget. Texts leave as
 * keys with arguments, and the caller resolves them to a language. The header bar also calls
 * hoveredStatusText for its accessible descriptions, so these agree with the hover read-out.
 */
#include "GuideProgressHeaderState.h"

#include "VT.h"

#include <algorithm>

namespace velmora {

int GuideProgressHeaderState::clamp(int currentStepIndex, qsizetype segmentCount)
{
    // An empty list gives 0 as well, which keeps std::clamp from getting an upper bound of -1.
    // With 5 segments an index of 7 becomes 4, and -1 becomes 0.
    if (segmentCount <= 1)
        return 0;
    return std::clamp(currentStepIndex, 0, int(segmentCount) - 1);
}

CardText GuideProgressHeaderState::hoveredStatusText(const GuideProgressSegment &segment)
{
    // Done is tested before disabled, so a segment with both flags counts as granted.
    // baseSegmentColor and the tone in derive test in the same order; a change in one place alone
    // would let text and colour disagree.
    if (segment.isDone)
        return {QStringLiteral("guide.statusEnabled"), {}};
    if (segment.isDisabledInList)
        return {QStringLiteral("guide.statusOffInList"), {}};
    return {segment.dragSupported ? QStringLiteral("guide.statusPendingDrag") : QStringLiteral("guide.statusNeedsTrigger"), {}};
}

CardText GuideProgressHeaderState::segmentHelp(const GuideProgressSegment &segment)
{
    // The stored index counts from 0 and the text from 1, so the segment with index 2 is named as
    // step 3.
    return {segment.isDone ? QStringLiteral("guide.segmentHelpDone") : QStringLiteral("guide.segmentHelp"),
            {QString::number(segment.index + 1), segment.title}};
}

QColor GuideProgressHeaderState::baseSegmentColor(const GuideProgressSegment &segment, bool hovered)
{
    if (segment.isDone)
        return VT::withOpacity(VT::emerald(), hovered ? 0.88 : 0.56);
    if (segment.isDisabledInList)
        return VT::withOpacity(VT::amber(), hovered ? 0.88 : 0.54);
    return VT::white(hovered ? 0.32 : 0.12);
}

GuideProgressHeaderState GuideProgressHeaderState::derive(const Inputs &inputs)
{
    const qsizetype n = inputs.segments.size();
    GuideProgressHeaderState state;
    state.clampedIndex = clamp(inputs.currentStepIndex, n);
    state.stepNumber = state.clampedIndex + 1;
    // An index outside the list gives no hover instead of a read past the end: with 4 segments 3
    // is accepted and 4 is dropped.
    if (inputs.hoveredIndex && *inputs.hoveredIndex >= 0 && *inputs.hoveredIndex < n) {
        const GuideProgressSegment &segment = inputs.segments.at(*inputs.hoveredIndex);
        const GuideTone tone = segment.isDone ? GuideTone::emerald
                             : segment.isDisabledInList ? GuideTone::amber
                                                        : GuideTone::plain;
        state.hover = HoverReadout{*inputs.hoveredIndex + 1, int(n), segment.title, hoveredStatusText(segment), tone};
    }
    state.progress = inputs.showingCompletion
                       ? CardText{QStringLiteral("guide.allComplete"), {}}
                       : CardText{QStringLiteral("guide.stepProgress"),
                                  {QString::number(state.stepNumber), QString::number(n)}};
    state.enabledCount = {QStringLiteral("guide.enabledCount"), {QString::number(inputs.completedCount)}};
    state.hasEnabled = inputs.completedCount > 0;
    state.toggleSymbol = inputs.showAllSteps ? QStringLiteral("chevron.up") : QStringLiteral("list.bullet");
    state.toggleTitle = inputs.showAllSteps ? CardText{QStringLiteral("guide.hideChecklist"), {}}
                                            : CardText{QStringLiteral("guide.allStepsCount"), {QString::number(n)}};
    // The test for n has to come first: clampedIndex is 0 for an empty list too, and at(0) would
    // then be out of range.
    state.pillIsDone = n > 0 && inputs.segments.at(state.clampedIndex).isDone;
    return state;
}

} // namespace velmora
