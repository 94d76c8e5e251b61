/*
 * Paints a permission's symbol on a rounded tile with a shadow. The permission id and fallback
 * symbol decide what is drawn, while the optional definition supplies only the tooltip and
 * accessible name. Both ways of changing the permission settle the title first, then repaint if
 * the symbol's inputs differ. Language events rebuild the title from the kept definition.
 */
#include "PermissionBadge.h"

#include "AppLanguageEnvironment.h"
#include "DropShadow.h"
#include "PermissionVisualSpec.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

PermissionBadge::PermissionBadge(const QString &permissionID, const QString &fallbackSymbol, qreal size,
                                 bool glowing, QWidget *parent)
    : QWidget(parent), m_permissionID(permissionID), m_fallbackSymbol(fallbackSymbol), m_size(size), m_glowing(glowing)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    updateShadow();
}

PermissionBadge::PermissionBadge(const PermissionDefinition &definition, qreal size, bool glowing, QWidget *parent)
    : PermissionBadge(definition.id, definition.symbolName(), size, glowing, parent)
{
    // The delegated constructor has already stored the id and symbol, so this call only adds the
    // definition and its title.
    setDefinition(definition);
}

void PermissionBadge::setPermission(const QString &permissionID, const QString &fallbackSymbol)
{
    // Dropped before updateTitle(), which then clears the tooltip and accessible name; otherwise
    // they would still name the previous permission.
    m_definition.reset();
    updateTitle();
    showSymbolOf(permissionID, fallbackSymbol);
}

void PermissionBadge::setDefinition(const PermissionDefinition &definition)
{
    // The title is set once: a badge shown again with its own definition keeps its name for a
    // screen reader rather than losing it and getting it back.
    m_definition = definition;
    updateTitle();
    showSymbolOf(definition.id, definition.symbolName());
}

void PermissionBadge::showSymbolOf(const QString &permissionID, const QString &fallbackSymbol)
{
    // Guards only the repaint. The title is updated by the callers beforehand, since two
    // definitions may share id and symbol yet differ in title.
    if (permissionID == m_permissionID && fallbackSymbol == m_fallbackSymbol)
        return;
    m_permissionID = permissionID;
    m_fallbackSymbol = fallbackSymbol;
    update();
}

// Reads the language from the widget tree at each call, and yields empty texts when there is no
// definition.
void PermissionBadge::updateTitle()
{
    // Titles from the user's preset copy are text from outside.
    const QString title = m_definition ? m_definition->localizedShortTitle(AppLanguageEnvironment::of(this)) : QString();
    setToolTip(PlainText::toolTip(title));
    setAccessibleName(title);
}

// The event still goes on to QWidget, whose own handling must not be lost.
bool PermissionBadge::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        updateTitle();
    return QWidget::event(event);
}

void PermissionBadge::setBadgeSize(qreal size)
{
    if (size == m_size)
        return;
    m_size = size;
    // Sizes 27.2 and 27.8 both round up to 28, so the widget may not resize at all; the explicit
    // update() below still redraws the tile.
    setFixedSize(sizeHint());
    update();
}

void PermissionBadge::setGlowing(bool glowing)
{
    if (glowing == m_glowing)
        return;
    m_glowing = glowing;
    updateShadow();
    update();
}

QString PermissionBadge::symbol() const
{
    // Looked up at each call, so it follows the current id; the fallback appears only for ids the
    // table lacks.
    return PermissionVisualSpec::spec(m_permissionID, m_fallbackSymbol).symbol;
}

QSize PermissionBadge::sizeHint() const
{
    const int edge = qCeil(m_size);
    return QSize(edge, edge);
}

void PermissionBadge::updateShadow()
{
    if (m_glowing)
        DropShadow::apply(this, VT::black(0.3), 8, QPointF(0, 3));
    else
        DropShadow::apply(this, VT::black(0.18), 3, QPointF(0, 1));
}

void PermissionBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget's edge is rounded up but the tile keeps its exact size, centred: 27.5 in a
    // 28-pixel widget leaves 0.25 on each side.
    const QRectF tile((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    // Radius and symbol scale with the badge: at size 40 the corners are 9.6 and the symbol is 18
    // wide.
    const qreal radius = 0.24 * m_size;
    ShapePainter::fill(painter, tile, radius,
                       m_glowing ? VT::verticalGradient({VT::white(0.115), VT::white(0.055)})
                                 : VT::verticalGradient({VT::white(0.088), VT::white(0.044)}));
    ShapePainter::strokeInside(painter, tile, radius, VT::specularRim(m_glowing), 0.75);
    const qreal symbolEdge = 0.45 * m_size;
    SymbolIcon::paint(painter, QRectF(tile.center() - QPointF(symbolEdge / 2, symbolEdge / 2), QSizeF(symbolEdge, symbolEdge)),
                      symbol(), VT::white(m_glowing ? 0.92 : 0.84));
}

} // namespace velmora
