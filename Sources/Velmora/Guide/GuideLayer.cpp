/*
 * Picks one layer by fixed precedence, so an open overview wins even when the steps are complete.
 */
#include "GuideLayer.h"

namespace velmora {

GuideLayer guideLayerFor(bool showAllSteps, bool showingCompletion, bool hasCurrentStep)
{
    if (showAllSteps)
        return GuideLayer::overview;
    if (showingCompletion)
        return GuideLayer::completion;
    return hasCurrentStep ? GuideLayer::stage : GuideLayer::spinner;
}

} // namespace velmora
