#pragma once

namespace velmora {

// A screen with a primary action of its own (a guide's open-the-pane button, a stage's drag
// step). Ctrl+Return belongs to the menu action alone, which asks the current screen through
// this interface before doing the menu's own work; no button binds the key itself.
class PrimaryActionProvider {
public:
    virtual ~PrimaryActionProvider() = default;
    // Runs the screen's primary action and answers true, or answers false when the screen has
    // none right now.
    virtual bool performPrimaryAction() = 0;
};

} // namespace velmora
