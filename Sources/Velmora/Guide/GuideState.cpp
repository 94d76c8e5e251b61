/*
 * Gathers from the model all that one application's guide shows, as a plain value. derive builds
 * the steps first, settles the effective index against their count, then walks them once to fill
 * statuses, segments and both counts. The layer comes last because it depends on the completion
 * flag and on whether a current step exists.
 */
#include "GuideState.h"

#include "AppModel.h"
#include "AppPath.h"
#include "BundleBaseName.h"

namespace velmora {

int GuideState::effectiveStepIndex(int modelIndex, qsizetype stepCount)
{
    if (stepCount <= 0)
        return -1;
    // With 5 steps, index 4 stays 4, while 5 or -1 gives 0.
    return modelIndex >= 0 && modelIndex < stepCount ? modelIndex : 0;
}

const AppInspection *GuideState::inspectionOf(const AppModel &model, const QString &appURL)
{
    const auto &inspected = model.inspectedAppURL();
    const auto &inspection = model.inspection();
    // Both paths are standardized, so two spellings of one path can still match.
    if (inspected && inspection && standardizedPath(*inspected) == standardizedPath(appURL))
        return &*inspection;
    return nullptr;
}

QString GuideState::appNameOf(const AppModel &model, const QString &appURL, const QString &appPath)
{
    // An inspection with an empty name falls through to the next source.
    if (const AppInspection *inspection = inspectionOf(model, appURL); inspection && !inspection->displayName.isEmpty())
        return inspection->displayName;
    if (const InstalledApp *app = model.listedApp(appPath))
        return app->name;
    return bundleBaseName(appURL);
}

GuideState GuideState::derive(const AppModel &model, const QString &appURL, const QString &appPath,
                              bool showAllSteps)
{
    GuideState state;
    state.steps = model.buildSteps(appURL);
    state.currentIndex = effectiveStepIndex(model.currentStepIndex(), state.steps.size());
    state.showAllSteps = showAllSteps;
    state.showingCompletion = model.showingAppCompletion();
    state.isPinned = model.isPinned();
    state.appName = appNameOf(model, appURL, appPath);
    for (int i = 0; i < state.steps.size(); ++i) {
        const PermissionDefinition &definition = state.steps.at(i).definition;
        const GuideStepStatus status = GuideStepStatus::of(model, definition.id, appPath);
        state.statuses.append(status);
        state.dragCount += definition.dragSupported ? 1 : 0;
        state.completedCount += status.isGranted() ? 1 : 0;
        // The position i is stored as the segment's index, so a selected segment leads back to its
        // entry in steps.
        state.segments.append({i, definition.id, definition.localizedShortTitle(model.language()),
                               definition.dragSupported, status.isGranted(), status.isDisabledInList()});
    }
    state.layer = guideLayerFor(showAllSteps, state.showingCompletion, state.hasCurrentStep());
    return state;
}

} // namespace velmora
