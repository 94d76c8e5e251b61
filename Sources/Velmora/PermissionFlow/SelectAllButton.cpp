#include "SelectAllButton.h"

#include "KitFont.h"
#include "ShapePainter.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

SelectAllButton::SelectAllButton(QWidget *parent) : ChromeButton(Motion::easeOut(0.13), parent)
{
    setFixedHeight(26);
}

void SelectAllButton::setHasSelection(bool hasSelection)
{
    if (hasSelection == m_hasSelection)
        return;
    m_hasSelection = hasSelection;
    update();
}

QFont SelectAllButton::font() const
{
    return KitFont::system(11.5, QFont::Medium, language());
}

QSize SelectAllButton::sizeHint() const
{
    return QSize(qCeil(QFontMetricsF(font()).horizontalAdvance(title()) + 20), 26);
}

void SelectAllButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    ShapePainter::fill(painter, capsule, radius, VT::white(m_hasSelection ? 0.14 : 0.055));
    ShapePainter::strokeInside(painter, capsule, radius, VT::specularRim(m_hasSelection), 0.6);
    TextPainter::line(painter, capsule.adjusted(10, 0, -10, 0), title(), font(),
                      m_hasSelection ? VT::textPrimary() : VT::textSecondary(), Qt::AlignCenter);
}

} // namespace velmora
