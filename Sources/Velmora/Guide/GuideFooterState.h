#pragma once

#include "CardText.h"

#include <optional>

namespace velmora {

// One button of the guide's bottom bar.
struct GuideFooterButton {
    enum class Action { goHome, toggleGrant, skip, closeOverview, reviewSteps, previous, advance, markAndAdvance };

    CardText title;
    QString symbol;   // empty: none
    QString keycap;   // empty: none
    bool prominent = false;
    bool emerald = false;  // tinted emerald
    Action action = Action::skip;

    bool operator==(const GuideFooterButton &) const = default;
};

// What the bottom bar shows: on the left the overview's hint or one button, on the right the
// Previous button and the main button.
struct GuideFooterState {
    struct Inputs {
        bool showAllSteps = false;
        bool showingCompletion = false;
        bool hasCurrentStep = false;
        bool currentGranted = false;
        bool isLastStep = false;
        int currentIndex = 0;  // the effective index
    };

    std::optional<CardText> hint;
    std::optional<GuideFooterButton> leading;
    std::optional<GuideFooterButton> previous;
    std::optional<GuideFooterButton> trailing;

    static GuideFooterState derive(const Inputs &inputs);

    bool operator==(const GuideFooterState &) const = default;
};

} // namespace velmora
