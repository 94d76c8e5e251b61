#pragma once

#include "AppLanguage.h"

#include <QFont>
#include <QStringList>

namespace velmora {

// The interface type: Inter for Latin text, Noto Sans CJK (the variant of the interface
// language first) for Chinese, Japanese and Korean. Sizes are design points, i.e. logical pixels.
namespace KitFont {

QStringList families(AppLanguage language);
QFont system(qreal points, QFont::Weight weight, AppLanguage language);

} // namespace KitFont
} // namespace velmora
