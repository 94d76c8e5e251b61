/*
 * Turns the guide's steps and their statuses into the rows of the overview, split into a drag and
 * a trigger section. derive walks the steps once in guide order, fills both sections side by side
 * and keeps those that have rows. The flags it stores in a row are what trailing later reduces to
 * a single end mark.
 */
#include "ChecklistState.h"

#include "GuideState.h"
#include "PermissionVisualSpec.h"

namespace velmora {

ChecklistRowState::Trailing ChecklistRowState::trailing() const
{
    // Done is tested first, so a granted row that is also current shows its grant, not the current
    // mark.
    if (isDone)
        return isLiveEnabled ? Trailing::grantedInSettings : Trailing::granted;
    if (isDisabledInList)
        return Trailing::offInList;
    return isCurrent ? Trailing::current : Trailing::chevron;
}

ChecklistState ChecklistState::derive(const GuideState &guide, const QList<PermissionDefinition> &extras,
                                      AppLanguage language)
{
    ChecklistSectionState drag{{QStringLiteral("guide.sectionDrag"), {}}, {}, 0};
    ChecklistSectionState trigger{{QStringLiteral("guide.sectionTrigger"), {}}, {}, 0};
    for (int offset = 0; offset < guide.steps.size(); ++offset) {
        const PermissionDefinition &definition = guide.steps.at(offset).definition;
        // Steps and statuses are matched by index, so there must be a status for each step.
        const GuideStepStatus &status = guide.statuses.at(offset);
        ChecklistRowState row;
        row.offset = offset;
        row.id = definition.id;
        // Numbers run across both sections: steps of kind drag, trigger, drag give drag rows 1 and
        // 3 and trigger row 2.
        row.number = offset + 1;
        row.title = definition.localizedShortTitle(language);
        row.symbol = PermissionVisualSpec::spec(definition.id, definition.symbolName()).symbol;
        // The same effective step as the stage shows; none while the completion screen shows.
        row.isCurrent = !guide.showingCompletion && offset == guide.currentIndex;
        row.isDone = status.isGranted();
        row.isLiveEnabled = status.isLiveEnabled();
        row.isDisabledInList = status.isDisabledInList();
        ChecklistSectionState &section = definition.dragSupported ? drag : trigger;
        section.doneCount += row.isDone ? 1 : 0;
        section.rows.append(row);
    }
    ChecklistState state;
    for (ChecklistSectionState *section : {&drag, &trigger}) {
        if (!section->rows.isEmpty())
            state.sections.append(std::move(*section));
    }
    state.extras = extras;
    return state;
}

} // namespace velmora
