#pragma once

#include <QtGlobal>

namespace velmora {

// How hovered and how pressed a styled button currently looks, each from 0 to 1 (eased).
struct ButtonBodyState {
    qreal hovered = 0;
    qreal pressed = 0;
};

} // namespace velmora
