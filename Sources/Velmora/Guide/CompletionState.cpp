/*
 * Builds the completion screen's texts and chips from the guide and the model's grant marks, one
 * chip per step in guide order.
 */
#include "CompletionState.h"

#include "AppModel.h"
#include "GuideState.h"

namespace velmora {

CompletionState CompletionState::derive(const AppModel &model, const GuideState &guide, const QString &appPath)
{
    CompletionState state;
    state.title = {QStringLiteral("guide.completionTitle"), {guide.appName}};
    // The arguments go in as granted, then total: 3 of 5 steps gives "3", "5".
    state.summary = {QStringLiteral("guide.completionSummary"),
                     {QString::number(guide.completedCount), QString::number(guide.steps.size())}};
    for (const AppGuideStep &step : guide.steps)
        state.chips.append({step.id(), step.definition.localizedShortTitle(model.language()),
                            model.grants().isMarked(step.id(), appPath)});
    return state;
}

} // namespace velmora
