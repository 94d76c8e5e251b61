#pragma once

#include <QList>

class QHBoxLayout;
class QWidget;

namespace velmora {

// The guide's rows of controls and texts: no margins, the given spacing.
namespace GuideRows {

QHBoxLayout *rowLayout(QWidget *owner, int spacing);
// A new widget holding `widgets` side by side, vertically centred.
QWidget *rowOf(const QList<QWidget *> &widgets, int spacing);

} // namespace GuideRows
} // namespace velmora
