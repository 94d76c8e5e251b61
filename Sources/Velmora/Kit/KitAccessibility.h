#pragma once

namespace velmora {

// Makes the kit's own controls known to screen readers: its buttons (ChromeButton) as buttons,
// toggles and menu buttons with names, plain-text descriptions and states, and its drag cards as
// draggable items; the shadows painted beside widgets are left out of what they read. The kit's
// widgets call it when they are made; installing twice is harmless.
namespace KitAccessibility {

void install();

} // namespace KitAccessibility
} // namespace velmora
