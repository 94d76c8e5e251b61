#pragma once

#include <QColor>

namespace velmora {

// The status colours the guide's texts and marks take; `plain` is the element's own colour.
enum class GuideTone { plain, emerald, amber };

QColor guideToneColor(GuideTone tone, const QColor &plain);

} // namespace velmora
