#pragma once

#include <QtGlobal>
#include <algorithm>

namespace velmora {

// A spring-eased value overshoots 0 and 1; colours and opacities mixed by it must not.
inline qreal unitInterval(qreal value)
{
    return std::clamp<qreal>(value, 0, 1);
}

} // namespace velmora
