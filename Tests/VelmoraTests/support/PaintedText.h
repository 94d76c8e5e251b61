#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The text a widget and its children draw, in drawing order, with no separators: what a person
// reads on a widget that paints its texts itself (a blanked or untranslated line shows here).
QString paintedText(QWidget *widget);

} // namespace velmora
