/*
 * Picks the palette colour for emerald and amber, and otherwise hands back the caller's `plain`.
 */
#include "GuideTone.h"

#include "VT.h"

namespace velmora {

QColor guideToneColor(GuideTone tone, const QColor &plain)
{
    switch (tone) {
    case GuideTone::emerald:
        return VT::emerald();
    case GuideTone::amber:
        return VT::amber();
    case GuideTone::plain:
        break;
    }
    return plain;
}

} // namespace velmora
