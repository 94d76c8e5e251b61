#pragma once

namespace velmora {

// What the centre of the guide shows, in the order the choice is made: the all-steps overview,
// the completion screen, a spinner while there is no step, else the current step's stage.
enum class GuideLayer { overview, completion, spinner, stage };

GuideLayer guideLayerFor(bool showAllSteps, bool showingCompletion, bool hasCurrentStep);

} // namespace velmora
