#pragma once

class QEvent;
class QKeyEvent;

namespace velmora {

// The keys that run a focused control: Space and Return (or the keypad's Enter), without
// modifiers. A focused control takes them before any shortcut of the window or a screen, so that
// Return on a focused button runs that button, not the screen's primary action.
namespace KeyActivation {

bool isActivationKey(const QKeyEvent *event);
bool isReturn(const QKeyEvent *event);
// Accepts the shortcut override of an activation key (the key then comes as a key press) and
// answers true; false for every other event.
bool claimsShortcut(QEvent *event);

} // namespace KeyActivation
} // namespace velmora
